#pragma once

// The note editor: a multi-line text with four character styles, drawn by itself over a
// text layout and kept in a RijkeTekstModel. The outside world sees only note markup,
// through `markup`; a layout binds it both ways:
//
//   RijkeTekstEditor { markup: vm.editorTekst; onMarkupChanged: vm.editorTekst = markup }
//
// Every edit writes `markup` at once; the echo of that value through the binding does not
// reload the model, so the undo history and the caret survive it. A different value from
// outside loads a new note and empties the history.
//
// Keys: Backspace, Delete, Enter, Home/End, arrows (Shift extends, Control by word), and with
// Control: A select all, B/I/U bold/italic/underline, C/X/V clipboard (plain text only),
// Z undo, Y and Shift+Z redo. Tab, Escape and Page Up/Down pass on to the window.
//
// The text is kept to the height the layout gives the control: a text taller than that
// scrolls so that the caret stays in view. Its lines are kept in TekstRegels: an edit lays out
// again the lines around the change and a bounded number after them, whatever the length of
// the paragraph (the lines a change moves further down are laid out between the keys), and
// drawing lays out only what is in view.

#include "desktop/notities/RijkeTekstModel.h"
#include "desktop/notities/TekstRegels.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vdv {

class IKlembord;

class RijkeTekstEditor : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString markup READ Markup WRITE SetMarkup NOTIFY markupChanged)
    Q_PROPERTY(QString placeholderText READ PlaceholderText WRITE SetPlaceholderText NOTIFY placeholderTextChanged)
    Q_PROPERTY(bool isVetActief READ IsVetActief NOTIFY stijlActiefChanged)
    Q_PROPERTY(bool isCursiefActief READ IsCursiefActief NOTIFY stijlActiefChanged)
    Q_PROPERTY(bool isOnderstreeptActief READ IsOnderstreeptActief NOTIFY stijlActiefChanged)
    Q_PROPERTY(bool isDoorgehaaldActief READ IsDoorgehaaldActief NOTIFY stijlActiefChanged)
    // The text's font (13 pixels unless the layout says otherwise), colour and background.
    Q_PROPERTY(QFont font READ Font WRITE SetFont NOTIFY fontChanged)
    Q_PROPERTY(QColor kleur READ Kleur WRITE SetKleur NOTIFY kleurChanged)
    Q_PROPERTY(QColor achtergrond READ Achtergrond WRITE SetAchtergrond NOTIFY achtergrondChanged)

public:
    // The text's distance from the edges: left and right, top and bottom.
    static constexpr double PaddingX = 6;
    static constexpr double PaddingY = 4;
    static constexpr double ReserveLineHeight = TekstRegels::ReserveHoogte;
    static constexpr double FallbackBreedte = 400;
    static constexpr int BlinkMs = 530;
    // The lines left for later after an edit that are broken at a time between the keys.
    static constexpr int AfwerkRegels = 32;
    static constexpr QRgb SelectieKleur = 0x500078D7u;
    static constexpr QRgb PlaceholderKleur = 0x8C808080u;

    explicit RijkeTekstEditor(QQuickItem* ouder = nullptr);

    QString Markup() const { return markup_; }
    void SetMarkup(const QString& markup);
    QString PlaceholderText() const { return placeholder_; }
    void SetPlaceholderText(const QString& tekst);
    bool IsVetActief() const noexcept { return vet_; }
    bool IsCursiefActief() const noexcept { return cursief_; }
    bool IsOnderstreeptActief() const noexcept { return onderstreept_; }
    bool IsDoorgehaaldActief() const noexcept { return doorgehaald_; }
    QFont Font() const { return font_; }
    void SetFont(const QFont& font);
    QColor Kleur() const { return kleur_; }
    void SetKleur(const QColor& kleur);
    QColor Achtergrond() const { return achtergrond_; }
    void SetAchtergrond(const QColor& kleur);

    Q_INVOKABLE void toggleVet() { ToggleEnUpdate(StijlVlaggen::Vet); }
    Q_INVOKABLE void toggleCursief() { ToggleEnUpdate(StijlVlaggen::Cursief); }
    Q_INVOKABLE void toggleOnderstreep() { ToggleEnUpdate(StijlVlaggen::Onderstreept); }
    Q_INVOKABLE void toggleDoorhaal() { ToggleEnUpdate(StijlVlaggen::Doorgehaald); }
    Q_INVOKABLE void kopieren();
    Q_INVOKABLE void knippen();
    Q_INVOKABLE void plakken();

    const RijkeTekstModel& Model() const noexcept { return model_; }
    // Another clipboard than the system's (tests).
    void ZetKlembord(IKlembord* klembord) noexcept { klembord_ = klembord; }

    // Geometry in text coordinates (the text's origin, before scrolling).
    // The caret's rectangle at a position: x, the line's top and the line's height.
    QRectF CaretRechthoek(int positie);
    // The position nearest to a point.
    int HaalPositieVanPunt(QPointF punt);
    // The bands that show the selection from `start` over `lengte` characters.
    std::vector<QRectF> BerekenSelectieRecten(int start, int lengte);
    bool MoetPlaceholderTonen() const;
    bool CaretZichtbaar() const noexcept { return caretZichtbaar_; }
    double Scroll() const noexcept { return scroll_; }
    // The lines of what is shown (the note, or the placeholder), up to date.
    const TekstRegels& Regels();

    void paint(QPainter* painter) override;

signals:
    void markupChanged();
    void placeholderTextChanged();
    void stijlActiefChanged();
    void fontChanged();
    void kleurChanged();
    void achtergrondChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void geometryChange(const QRectF& nieuw, const QRectF& oud) override;
    void itemChange(ItemChange wijziging, const ItemChangeData& data) override;

private:
    void ToggleEnUpdate(StijlVlaggen vlag);
    void UpdateToggleProperties();
    TekstRegels& HuidigeRegels();
    void WerkRegelsBij();
    QFont LetterType() const;
    void NavigeerNaarLijn(int richting, bool uitbreiden);
    void SchrijfEnInvalidate();
    void ResetCaretBlink();
    void Gewijzigd();
    void HoudCaretInBeeld();
    double Breedte() const noexcept { return inhoudsBreedte_ > 0 ? inhoudsBreedte_ : FallbackBreedte; }
    QPointF NaarTekst(QPointF punt) const { return {punt.x() - PaddingX, punt.y() - PaddingY + scroll_}; }

    RijkeTekstModel model_;
    bool bezigMetInterneUpdate_ = false;
    double inhoudsBreedte_ = 0;
    bool caretZichtbaar_ = true;
    QTimer blinkTimer_;
    QTimer afwerkTimer_;
    bool muisIngedrukt_ = false;
    TekstRegels regels_;
    // The lines are laid out anew (not only around an edit) at the next update.
    bool regelsOpnieuw_ = true;
    QFont regelsFont_;
    double regelsBreedte_ = 0;
    bool placeholderInLayout_ = false;
    double scroll_ = 0;
    QString markup_;
    QString placeholder_;
    bool vet_ = false;
    bool cursief_ = false;
    bool onderstreept_ = false;
    bool doorgehaald_ = false;
    QFont font_;
    QColor kleur_{Qt::black};
    QColor achtergrond_{Qt::transparent};
    IKlembord* klembord_ = nullptr;
};

} // namespace vdv
