#pragma once

// The warning that the disk holding the user's data is nearly full: the free space in
// whole mebibytes (rounded down) and the disk's root, in the current culture.

#include "desktop/dialogen/DialoogViewModel.h"

#include <cstdint>
#include <string>

namespace vdv {

class SchijfRuimteWaarschuwingDialogViewModel : public vdv::DialoogViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialog view models are made by their callers.")
    Q_PROPERTY(QString kop READ kop CONSTANT)
    Q_PROPERTY(QString bericht READ bericht CONSTANT)
    Q_PROPERTY(QString sluitenTekst READ sluitenTekst CONSTANT)

public:
    // The texts of the current language.
    SchijfRuimteWaarschuwingDialogViewModel(std::int64_t vrijeBytes, const std::string& schijfRoot,
                                            QObject* ouder = nullptr);
    // With the texts given: the title, the message pattern ({0} megabytes, {1} the disk)
    // and the close button.
    SchijfRuimteWaarschuwingDialogViewModel(std::int64_t vrijeBytes, const std::string& schijfRoot,
                                            const std::string& titelTekst, const std::string& berichtPatroon,
                                            const std::string& sluitenTekst, QObject* ouder = nullptr);

    QString Layout() const override { return QStringLiteral("dialogen/SchijfRuimteWaarschuwingDialog.qml"); }
    QString kop() const { return kop_; }
    QString bericht() const { return bericht_; }
    QString sluitenTekst() const { return sluitenTekst_; }

    std::int64_t VrijeMegabytes() const noexcept { return vrijeMegabytes_; }
    const std::string& Schijf() const noexcept { return schijf_; }

private:
    std::int64_t vrijeMegabytes_;
    std::string schijf_;
    QString kop_;
    QString bericht_;
    QString sluitenTekst_;
};

} // namespace vdv
