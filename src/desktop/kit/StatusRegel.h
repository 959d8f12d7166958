#pragma once

// A screen's status line: a text as it stands, or a failure's FoutTekst, which is written out
// again in the new language when the screen calls Vernieuw after a switch (OnLanguageChanged).
// Each setter says whether the line shown changed, so the screen emits its notice then only.

#include "desktop/kit/FoutTekst.h"

#include <QString>
#include <optional>
#include <utility>

namespace vdv {

class StatusRegel {
public:
    bool Zet(QString tekst)
    {
        bron_.reset();
        return Neem(std::move(tekst));
    }
    bool Zet(FoutTekst tekst)
    {
        QString uit = tekst.Tekst();
        bron_ = std::move(tekst);
        return Neem(std::move(uit));
    }
    bool Vernieuw() { return bron_ && Neem(bron_->Tekst()); }

    const QString& Tekst() const noexcept { return tekst_; }
    bool IsFout() const noexcept { return bron_.has_value(); }

private:
    bool Neem(QString tekst)
    {
        if (tekst == tekst_) return false;
        tekst_ = std::move(tekst);
        return true;
    }

    QString tekst_;
    std::optional<FoutTekst> bron_;
};

} // namespace vdv
