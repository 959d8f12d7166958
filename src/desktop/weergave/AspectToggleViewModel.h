#pragma once

// One aspect type's check box in the chart settings panel: its glyph, its angle as the
// panel shows it ("51°3/7" for the septile, "—" for the mirror points), its name in the
// current language and whether it is drawn.

#include "core/enums/AspectType.h"
#include "desktop/kit/LocalizedViewModel.h"

#include <QString>

namespace vdv {

class AspectToggleViewModel : public vdv::LocalizedViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("De rijen horen bij het instellingenpaneel.")
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(QString symbool READ symbool CONSTANT)
    Q_PROPERTY(QString hoekDisplay READ hoekDisplay CONSTANT)
    Q_PROPERTY(bool isVisible READ isVisible WRITE setIsVisible NOTIFY isVisibleChanged)

public:
    AspectToggleViewModel(AspectType type, bool zichtbaar, QObject* ouder = nullptr);

    AspectType Type() const noexcept { return type_; }
    QString label() const { return label_; }
    QString symbool() const { return symbool_; }
    QString hoekDisplay() const { return hoek_; }
    bool isVisible() const { return zichtbaar_; }
    void setIsVisible(bool waarde);

signals:
    void labelChanged();
    void isVisibleChanged();

protected:
    void OnLanguageChanged() override;

private:
    AspectType type_;
    QString label_;
    QString symbool_;
    QString hoek_;
    bool zichtbaar_;
};

} // namespace vdv
