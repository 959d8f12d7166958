#pragma once

// One point's check box in the chart settings panel: its name in the current language
// and whether it is drawn.

#include "core/enums/AstroPoint.h"
#include "desktop/kit/LocalizedViewModel.h"

#include <QString>

namespace vdv {

class PlanetToggleViewModel : public vdv::LocalizedViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("De rijen horen bij het instellingenpaneel.")
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(bool isVisible READ isVisible WRITE setIsVisible NOTIFY isVisibleChanged)
    // The point's value, for the row's glyph.
    Q_PROPERTY(int astroPoint READ astroPointWaarde CONSTANT)

public:
    PlanetToggleViewModel(vdv::AstroPoint punt, bool zichtbaar, QObject* ouder = nullptr);

    vdv::AstroPoint AstroPoint() const noexcept { return punt_; }
    int astroPointWaarde() const noexcept { return static_cast<int>(punt_); }
    QString label() const { return label_; }
    bool isVisible() const { return zichtbaar_; }
    void setIsVisible(bool waarde);

signals:
    void labelChanged();
    void isVisibleChanged();

protected:
    void OnLanguageChanged() override;

private:
    vdv::AstroPoint punt_;
    QString label_;
    bool zichtbaar_;
};

} // namespace vdv
