#pragma once
// Conversion between the Windows-1252 bytes of the data files and QString.
// The core works on the stored bytes; text becomes a QString only at the edge.

#include <QString>
#include <string>
#include <string_view>

namespace cp1252 {

// The character of one stored byte.
char16_t zuUnicode(unsigned char byte);

// The byte of one character; characters Windows-1252 cannot hold give '?'.
char vonUnicode(char16_t ch);

// The character of one stored byte, and the byte of one character, as QChar.
QChar zuQChar(char byte);
char vonQChar(QChar ch);

QString zuQString(std::string_view bytes);
std::string vonQString(const QString& text);

}  // namespace cp1252
