#pragma once
// Builds the bytes of a record by hand, offset by offset, as the file layouts document them,
// so that a record type with a wrong layout cannot pass by reading its own mistake.

#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

class ByteBuilder {
public:
    explicit ByteBuilder(std::size_t groesse, char fuellung = 0) : bytes_(static_cast<qsizetype>(groesse), fuellung) {}

    ByteBuilder& u8(std::size_t off, std::uint8_t v) {
        at(off, 1)[0] = static_cast<char>(v);
        return *this;
    }
    ByteBuilder& ch(std::size_t off, char c) { return u8(off, static_cast<std::uint8_t>(c)); }
    ByteBuilder& u16(std::size_t off, std::uint16_t v) {
        char* p = at(off, 2);
        p[0] = static_cast<char>(v & 0xFF);
        p[1] = static_cast<char>(v >> 8);
        return *this;
    }
    ByteBuilder& i32(std::size_t off, std::int32_t v) { return u32(off, static_cast<std::uint32_t>(v)); }
    ByteBuilder& u32(std::size_t off, std::uint32_t v) {
        char* p = at(off, 4);
        for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    // A length-prefixed text of capacity `kapazitaet` (kapazitaet + 1 bytes) holding `text`
    // (Windows-1252 bytes).
    ByteBuilder& pstr(std::size_t off, std::size_t kapazitaet, std::string_view text) {
        if (text.size() > kapazitaet) throw std::logic_error("text longer than its field");
        char* p = at(off, kapazitaet + 1);
        p[0] = static_cast<char>(text.size());
        if (!text.empty()) std::memcpy(p + 1, text.data(), text.size());
        return *this;
    }
    // Raw characters with no length byte.
    ByteBuilder& raw(std::size_t off, std::string_view text) {
        if (!text.empty()) std::memcpy(at(off, text.size()), text.data(), text.size());
        return *this;
    }

    const QByteArray& bytes() const { return bytes_; }
    operator const QByteArray&() const { return bytes_; }
    std::size_t size() const { return static_cast<std::size_t>(bytes_.size()); }

    // The record type T read from these bytes.
    template <typename T>
    T als() const {
        if (sizeof(T) != size()) throw std::logic_error("record size differs from the fixture");
        T t;
        std::memcpy(static_cast<void*>(&t), bytes_.constData(), sizeof(T));
        return t;
    }

private:
    char* at(std::size_t off, std::size_t n) {
        if (off + n > size()) throw std::out_of_range("field beyond the record");
        return bytes_.data() + off;
    }
    QByteArray bytes_;
};

// The bytes of a record in memory, for comparison with a fixture.
template <typename T>
QByteArray bytesVon(const T& satz) {
    return QByteArray(reinterpret_cast<const char*>(&satz), sizeof(T));
}
