#include "core/TKaderEintrag.h"

#include "core/Bytes.h"

Arr1<TKaderEintrag, MaxKaderEintraege> Kader{};

void ClearKader() {
    for (TKaderEintrag& k : Kader) {
        k.KaderStatus = ' ';
        k.VereinsNummer = 0;
        k.SpielerNummer = 0;
        k.ImVereinSeit.clear();
        k.Trikotnummer = 0;
        k.Spielerposition = ' ';
        k.Reserviert16 = 0;
        k.LigaZaehler = ClearKaderZaehler();
        k.RelegationsZaehler = ClearKaderZaehler();
        k.DritteZaehler = ClearKaderZaehler();
    }
}

TKaderZaehler ClearKaderZaehler() {
    TKaderZaehler z;
    nullen(z);
    return z;
}
