/*
 * Edits and paints styled note text in a Qt Quick item. model_ holds the text, styles, caret and
 * selection, regels_ the lines it is broken into, and markup_ the form that is stored. Typing,
 * pasting or deleting changes model_, then SchrijfEnInvalidate writes the markup and Gewijzigd
 * brings lines, height and scroll up to date and asks for a repaint. Markup from outside goes the
 * other way through SetMarkup, and bezigMetInterneUpdate_ keeps the two directions from feeding
 * each other. Caret moves leave the markup alone. Positions on screen are worked out in text
 * coordinates, which paint shifts by the padding and scroll_.
 */
#include "desktop/notities/RijkeTekstEditor.h"

#include "desktop/diensten/ClipboardHelper.h"

#include <QCursor>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace vdv {

namespace {

// In pixels: the starting size, and what LetterType falls back on for a font without a size.
constexpr int StandaardLetterGrootte = 13;

bool IsTypbareTekst(const QString& tekst)
{
    // A key such as Shift alone has no text, and one control character refuses the whole string.
    // Escape carries U+001B and is not typed; Tab carries U+0009, so it stays free to move the
    // focus.
    if (tekst.isEmpty()) return false;
    return std::none_of(tekst.begin(), tekst.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

RijkeTekstEditor::RijkeTekstEditor(QQuickItem* ouder) : QQuickPaintedItem(ouder)
{
    // Without this flag Qt sends the item no input method events, and composed characters would
    // not arrive.
    setFlag(ItemAcceptsInputMethod, true);
    setFlag(ItemIsFocusScope, false);
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::IBeamCursor);
    setAntialiasing(true);
    font_ = QGuiApplication::font();
    font_.setPixelSize(StandaardLetterGrootte);
    blinkTimer_.setInterval(BlinkMs);
    // A tick without focus is ignored, so it cannot bring the caret back after focusOutEvent has
    // hidden it.
    connect(&blinkTimer_, &QTimer::timeout, this, [this] {
        if (!hasActiveFocus()) return;
        caretZichtbaar_ = !caretZichtbaar_;
        update();
    });
    // With interval 0 and a single shot, the timeout comes once waiting events are handled. Each
    // one breaks a further portion of lines and starts the timer again until all are done, so a
    // long note does not hold up the keys. The implicit height is corrected along the way.
    afwerkTimer_.setSingleShot(true);
    afwerkTimer_.setInterval(0);
    connect(&afwerkTimer_, &QTimer::timeout, this, [this] {
        regels_.WerkAf(AfwerkRegels);
        setImplicitHeight(regels_.Hoogte() + 2 * PaddingY);
        if (!regels_.Volledig()) afwerkTimer_.start();
    });
    // Lays out the empty note at once, so lines and implicit height exist before the first paint.
    Gewijzigd();
}

// ---- Properties ----------------------------------------------------------------------

void RijkeTekstEditor::SetMarkup(const QString& markup)
{
    // The markupChanged sent by SchrijfEnInvalidate can come back here through a two-way binding.
    // Taking it in would reload the model in the middle of an edit and jump to the top.
    if (bezigMetInterneUpdate_ || markup == markup_) return;
    markup_ = markup;
    emit markupChanged();
    model_.LaadMarkup(markup_);
    // The new text has nothing to do with the present lines, so they are built anew and not
    // patched as after an edit.
    regelsOpnieuw_ = true;
    scroll_ = 0;
    UpdateToggleProperties();
    Gewijzigd();
}

void RijkeTekstEditor::SetPlaceholderText(const QString& tekst)
{
    if (tekst == placeholder_) return;
    placeholder_ = tekst;
    emit placeholderTextChanged();
    // WerkRegelsBij compares whether a placeholder is laid out, not which text it has, so one that
    // is on show needs the flag.
    if (placeholderInLayout_) regelsOpnieuw_ = true;
    Gewijzigd();
}

void RijkeTekstEditor::SetFont(const QFont& font)
{
    if (font == font_) return;
    font_ = font;
    emit fontChanged();
    // No flag is needed here: WerkRegelsBij sees the new font by comparing it with regelsFont_.
    Gewijzigd();
}

void RijkeTekstEditor::SetKleur(const QColor& kleur)
{
    if (kleur == kleur_) return;
    kleur_ = kleur;
    emit kleurChanged();
    update(); // the colour is the painter's; the lines stay as they are
}

void RijkeTekstEditor::SetAchtergrond(const QColor& kleur)
{
    if (kleur == achtergrond_) return;
    achtergrond_ = kleur;
    emit achtergrondChanged();
    update();
}

// ---- Styles --------------------------------------------------------------------------

void RijkeTekstEditor::ToggleEnUpdate(StijlVlaggen vlag)
{
    const bool hadSelectie = model_.HeeftSelectie();
    model_.ToggleStijl(vlag);
    // Without a selection only the style of what is typed next changes; the note is the same.
    if (hadSelectie) SchrijfEnInvalidate();
    UpdateToggleProperties();
    // Gives the focus back to the text after a style button was used, so typing goes on in the
    // chosen style.
    forceActiveFocus(Qt::OtherFocusReason);
}

void RijkeTekstEditor::UpdateToggleProperties()
{
    const auto stijl = model_.StijlOpCaret();
    const bool vet = Heeft(stijl, StijlVlaggen::Vet);
    const bool cursief = Heeft(stijl, StijlVlaggen::Cursief);
    const bool onderstreept = Heeft(stijl, StijlVlaggen::Onderstreept);
    const bool doorgehaald = Heeft(stijl, StijlVlaggen::Doorgehaald);
    // The four styles share one signal, sent only when at least one differs; this runs on every
    // move of a drag, where mostly nothing changes.
    if (vet == vet_ && cursief == cursief_ && onderstreept == onderstreept_ && doorgehaald == doorgehaald_) return;
    vet_ = vet;
    cursief_ = cursief;
    onderstreept_ = onderstreept;
    doorgehaald_ = doorgehaald;
    emit stijlActiefChanged();
}

void RijkeTekstEditor::SchrijfEnInvalidate()
{
    // Up only while the markup is written and announced. It is lowered on an exception too, since
    // SetMarkup refuses all markup for as long as it stands.
    bezigMetInterneUpdate_ = true;
    try {
        markup_ = model_.NaarMarkup();
        emit markupChanged();
    } catch (...) {
        bezigMetInterneUpdate_ = false;
        throw;
    }
    bezigMetInterneUpdate_ = false;
    Gewijzigd();
}

void RijkeTekstEditor::Gewijzigd()
{
    // The order matters: the height and the caret's place are both measured on the lines, so these
    // have to be current first.
    WerkRegelsBij();
    setImplicitHeight(regels_.Hoogte() + 2 * PaddingY);
    HoudCaretInBeeld();
    // The lines an edit left for later are broken between the keys.
    if (!regels_.Volledig()) afwerkTimer_.start();
    update();
}

// ---- Layout --------------------------------------------------------------------------

bool RijkeTekstEditor::MoetPlaceholderTonen() const
{
    // Focus hides the placeholder, so clicking into an empty note swaps it for an empty line with
    // a caret.
    return model_.Lengte() == 0 && !hasActiveFocus() && !placeholder_.isEmpty();
}

QFont RijkeTekstEditor::LetterType() const
{
    QFont basis = font_;
    // A QFont sized in points reports -1 as its pixel size and the other way round, so only a font
    // with neither gets the default.
    if (basis.pixelSize() <= 0 && basis.pointSizeF() <= 0) basis.setPixelSize(StandaardLetterGrootte);
    return basis;
}

void RijkeTekstEditor::WerkRegelsBij()
{
    const bool placeholder = MoetPlaceholderTonen();
    const QFont font = LetterType();
    // Everything that touches all lines at once leads to a full build: the flag, a switch between
    // placeholder and note, the font or the width. The values are remembered, so the next call
    // compares with what was laid out.
    if (regelsOpnieuw_ || placeholder != placeholderInLayout_ || font != regelsFont_ || Breedte() != regelsBreedte_) {
        regelsOpnieuw_ = false;
        placeholderInLayout_ = placeholder;
        regelsFont_ = font;
        regelsBreedte_ = Breedte();
        if (placeholder)
            regels_.Bouw(placeholder_, {}, font, Breedte());
        else
            regels_.Bouw(model_.Tekst(), model_.Vlaggen(), font, Breedte());
        return;
    }
    // After an edit: only the lines around what changed.
    if (!placeholder) regels_.WerkBij(model_.Tekst(), model_.Vlaggen());
}

TekstRegels& RijkeTekstEditor::HuidigeRegels()
{
    // Gaining or losing the focus may show or hide the placeholder.
    if (MoetPlaceholderTonen() != placeholderInLayout_) WerkRegelsBij();
    return regels_;
}

const TekstRegels& RijkeTekstEditor::Regels()
{
    return HuidigeRegels();
}

void RijkeTekstEditor::geometryChange(const QRectF& nieuw, const QRectF& oud)
{
    QQuickPaintedItem::geometryChange(nieuw, oud);
    // At least 10, so that an item that has no size yet still has a width to break lines at.
    const double breedte = std::max(10.0, nieuw.width() - 2 * PaddingX);
    // The difference is taken from the last width used, so small steps add up: from 300 to 300.3
    // the lines stay, and at 300.6 they are broken again.
    if (std::abs(breedte - inhoudsBreedte_) > 0.5) {
        inhoudsBreedte_ = breedte;
        Gewijzigd();
    } else if (nieuw.height() != oud.height()) {
        // A new height alone leaves the lines as they are; only the part in view changes.
        HoudCaretInBeeld();
        update();
    }
}

QRectF RijkeTekstEditor::CaretRechthoek(int positie)
{
    TekstRegels& regels = HuidigeRegels();
    // While the placeholder is laid out the lines hold its text and not the note's, so 0 is the
    // only position that means anything.
    positie = std::clamp(positie, 0, placeholderInLayout_ ? 0 : model_.Lengte());
    const int i = regels.RegelVan(positie);
    const TekstRegels::Regel& r = regels[i];
    // The cursor is counted within the line: with Start 10 and Lengte 5, position 12 is cursor 2,
    // and anything past 15 stays at 5.
    const double x = regels.Lijn(i).cursorToX(std::min(positie - r.Start, r.Lengte));
    return {x, r.Y, 0, r.Hoogte};
}

int RijkeTekstEditor::HaalPositieVanPunt(QPointF punt)
{
    TekstRegels& regels = HuidigeRegels();
    const int i = regels.RegelOp(punt.y());
    const TekstRegels::Regel& r = regels[i];
    // The hit is counted from the start of the line, so Start is added: cursor 12 on a line that
    // starts at 20 gives 32. If that is the end of a line that wraps, the step below makes it 31.
    // A point left of the text counts as x 0.
    int positie = r.Start + std::clamp(regels.Lijn(i).xToCursor(std::max(0.0, punt.x())), 0, r.Lengte);
    // At the right of a line that wraps, the caret stays on that line: before the character
    // the wrap follows, not at the start of the next line.
    if (r.Zacht && positie == r.Einde() && r.Lengte > 0) --positie;
    // A hit on a shown placeholder is measured on the placeholder's text; the note is empty then,
    // so the clamp brings it back to 0.
    return std::clamp(positie, 0, model_.Lengte());
}

std::vector<QRectF> RijkeTekstEditor::BerekenSelectieRecten(int start, int lengte)
{
    std::vector<QRectF> uit;
    if (lengte <= 0) return uit;
    const QRectF a = CaretRechthoek(start);
    const QRectF b = CaretRechthoek(start + lengte);
    // Also the step of the loop below, which ends only if it is above zero; a line without height
    // therefore takes the reserve value.
    const double h = a.height() > 1 ? a.height() : ReserveLineHeight;
    if (std::abs(a.top() - b.top()) < 1) {
        uit.emplace_back(a.x(), a.top(), std::max(0.0, b.x() - a.x()), h);
        return uit;
    }
    const double w = Breedte();
    uit.emplace_back(a.x(), a.top(), std::max(0.0, w - a.x()), h);
    // Full-width bands between the first and the last line. With lines of 20, a selection from top
    // 0 to top 60 gives bands at 20 and 40; the margin of 1 keeps rounding from adding one over
    // the last line.
    for (double y = a.top() + h; y < b.top() - 1; y += h) uit.emplace_back(0, y, w, h);
    uit.emplace_back(0, b.top(), std::max(0.0, b.x()), b.height() > 1 ? b.height() : h);
    return uit;
}

void RijkeTekstEditor::HoudCaretInBeeld()
{
    const double zicht = height() - 2 * PaddingY;
    // No room to show text, as before the item is sized, so there is nothing to scroll.
    if (zicht <= 0) {
        scroll_ = 0;
        return;
    }
    const QRectF caret = CaretRechthoek(model_.Caret());
    if (caret.top() < scroll_) scroll_ = caret.top();
    // Scrolls just far enough: with 100 in view, scroll_ 0 and a caret from 110 to 130, it becomes
    // 30. The clamp after it pulls the view back when text was removed, so no empty space stays
    // below the last line.
    if (caret.bottom() > scroll_ + zicht) scroll_ = caret.bottom() - zicht;
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, regels_.Hoogte() - zicht));
}

// ---- Drawing -------------------------------------------------------------------------

void RijkeTekstEditor::paint(QPainter* painter)
{
    painter->fillRect(QRectF(0, 0, width(), height()), achtergrond_);
    TekstRegels& regels = HuidigeRegels();
    painter->save();
    painter->setClipRect(QRectF(0, 0, width(), height()));
    // From here on drawing is in text coordinates. Mouse points have to be converted with the same
    // shift, or a click would land beside the character under it.
    painter->translate(PaddingX, PaddingY - scroll_);
    if (!placeholderInLayout_) {
        // Before the text, so that the letters are drawn over the selection and stay readable.
        for (const auto& r : BerekenSelectieRecten(model_.SelectieStart(), model_.SelectieLengte())) {
            painter->fillRect(r, QColor::fromRgba(SelectieKleur));
        }
    }
    painter->setPen(placeholderInLayout_ ? QColor::fromRgba(PlaceholderKleur) : kleur_);
    // Only the lines in view, in text coordinates.
    regels.Teken(*painter, scroll_ - PaddingY, scroll_ + height());
    if (hasActiveFocus() && caretZichtbaar_ && !placeholderInLayout_) {
        const QRectF c = CaretRechthoek(model_.Caret());
        const double hoogte = c.height() > 1 ? c.height() : QFontInfo(font_).pixelSize() + 2;
        painter->setPen(QPen(kleur_, 1.5));
        painter->drawLine(QPointF(c.x(), c.top()), QPointF(c.x(), c.top() + hoogte));
    }
    painter->restore();
}

// ---- Caret and blink -----------------------------------------------------------------

void RijkeTekstEditor::ResetCaretBlink()
{
    // Starting a running timer begins its interval again, so the caret stays visible for a full
    // BlinkMs after each key or click.
    caretZichtbaar_ = true;
    if (hasActiveFocus()) blinkTimer_.start();
    HoudCaretInBeeld();
    update();
}

void RijkeTekstEditor::NavigeerNaarLijn(int richting, bool uitbreiden)
{
    const QRectF caret = CaretRechthoek(model_.Caret());
    // Aims at a point inside the neighbouring line. For a caret at top 40 with height 20, up looks
    // at y 30 and down at y 61. On the first line up gives a negative y, which is raised to 0, so
    // the caret stays on that line.
    const double y = richting < 0 ? caret.top() - caret.height() / 2 : caret.top() + caret.height() + 1;
    model_.ZetCaret(HaalPositieVanPunt(QPointF(caret.x(), std::max(0.0, y))), uitbreiden);
    ResetCaretBlink();
}

void RijkeTekstEditor::focusInEvent(QFocusEvent* event)
{
    QQuickPaintedItem::focusInEvent(event);
    caretZichtbaar_ = true;
    blinkTimer_.start();
    // More than a repaint, because gaining the focus may take the placeholder out of the layout.
    Gewijzigd();
}

void RijkeTekstEditor::focusOutEvent(QFocusEvent* event)
{
    QQuickPaintedItem::focusOutEvent(event);
    blinkTimer_.stop();
    caretZichtbaar_ = false;
    Gewijzigd();
}

void RijkeTekstEditor::itemChange(ItemChange wijziging, const ItemChangeData& data)
{
    QQuickPaintedItem::itemChange(wijziging, data);
    // The item has left its window, so there is no caret to blink.
    if (wijziging == ItemSceneChange && data.window == nullptr) blinkTimer_.stop();
}

// ---- Keyboard ------------------------------------------------------------------------

void RijkeTekstEditor::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    // Kept for the end of the method: a key may bring the caret to text in another style, and the
    // style buttons then have to follow.
    const auto stijlVoor = model_.StijlOpCaret();
    // A key is tried in three rounds: editing and movement, shortcuts with Control, then plain
    // typing. What none of them takes is ignored, so that it can go on to the parent item.
    bool behandeld = true;
    switch (event->key()) {
    case Qt::Key_Backspace:
        model_.VerwijderAchter();
        SchrijfEnInvalidate();
        ResetCaretBlink();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Put in by hand, since the text of these keys is a control character that IsTypbareTekst
        // refuses.
        model_.Invoegen(u"\n");
        SchrijfEnInvalidate();
        ResetCaretBlink();
        break;
    case Qt::Key_Delete:
        model_.VerwijderVoor();
        SchrijfEnInvalidate();
        ResetCaretBlink();
        break;
    case Qt::Key_Home:
        model_.NaarBegin(shift);
        ResetCaretBlink();
        break;
    case Qt::Key_End:
        model_.NaarEinde(shift);
        ResetCaretBlink();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        model_.VerplaatsCaret(event->key() == Qt::Key_Left ? -1 : 1, shift, ctrl);
        ResetCaretBlink();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        NavigeerNaarLijn(event->key() == Qt::Key_Up ? -1 : 1, shift);
        break;
    default:
        behandeld = false;
        break;
    }
    if (!behandeld && ctrl) {
        behandeld = true;
        switch (event->key()) {
        case Qt::Key_A:
            model_.SelecteerAlles();
            ResetCaretBlink();
            break;
        case Qt::Key_B:
            ToggleEnUpdate(StijlVlaggen::Vet);
            break;
        case Qt::Key_I:
            ToggleEnUpdate(StijlVlaggen::Cursief);
            break;
        case Qt::Key_U:
            ToggleEnUpdate(StijlVlaggen::Onderstreept);
            break;
        case Qt::Key_C:
            kopieren();
            break;
        case Qt::Key_X:
            knippen();
            break;
        case Qt::Key_V:
            plakken();
            break;
        case Qt::Key_Y:
            model_.OpnieuwDoen();
            SchrijfEnInvalidate();
            break;
        case Qt::Key_Z:
            if (shift) {
                model_.OpnieuwDoen();
            } else {
                model_.OngedaanMaken();
            }
            SchrijfEnInvalidate();
            break;
        default:
            behandeld = false;
            break;
        }
    }
    // Typed text: what a key produces, unless Control makes it a shortcut (AltGr, which
    // some systems report as Control with Alt, still types).
    const bool alsSneltoets = ctrl && !event->modifiers().testFlag(Qt::AltModifier);
    if (!behandeld && !alsSneltoets && IsTypbareTekst(event->text())) {
        model_.Invoegen(event->text());
        SchrijfEnInvalidate();
        ResetCaretBlink();
        behandeld = true;
    }
    if (!behandeld) {
        event->ignore();
        return;
    }
    event->accept();
    if (model_.StijlOpCaret() != stijlVoor) UpdateToggleProperties();
    update();
}

void RijkeTekstEditor::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text enters the note; text that is still being composed changes neither the
    // model nor the markup.
    if (!event->commitString().isEmpty()) {
        model_.Invoegen(event->commitString());
        SchrijfEnInvalidate();
        ResetCaretBlink();
    }
    event->accept();
}

QVariant RijkeTekstEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImCursorPosition:
        return model_.Caret();
    case Qt::ImAnchorPosition:
        return model_.Anker();
    default:
        return QQuickPaintedItem::inputMethodQuery(query);
    }
}

// ---- Mouse ---------------------------------------------------------------------------

void RijkeTekstEditor::mousePressEvent(QMouseEvent* event)
{
    // The focus comes first: on an empty note it takes the placeholder away, so the position is
    // then looked up in the note's own lines.
    forceActiveFocus(Qt::MouseFocusReason);
    const int positie = HaalPositieVanPunt(NaarTekst(event->position()));
    model_.ZetCaret(positie, event->modifiers().testFlag(Qt::ShiftModifier));
    muisIngedrukt_ = true;
    ResetCaretBlink();
    UpdateToggleProperties();
    event->accept();
}

void RijkeTekstEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    forceActiveFocus(Qt::MouseFocusReason);
    model_.SelecteerWoord(HaalPositieVanPunt(NaarTekst(event->position())));
    // Set here too, so that moving on with the button held extends the selection from the chosen
    // word.
    muisIngedrukt_ = true;
    ResetCaretBlink();
    UpdateToggleProperties();
    event->accept();
}

void RijkeTekstEditor::mouseMoveEvent(QMouseEvent* event)
{
    if (!muisIngedrukt_) return;
    // Extending keeps the anchor where the press put it, which makes the drag a selection.
    model_.ZetCaret(HaalPositieVanPunt(NaarTekst(event->position())), true);
    UpdateToggleProperties();
    // Follows the caret when the drag passes the top or bottom of the view.
    HoudCaretInBeeld();
    update();
    event->accept();
}

void RijkeTekstEditor::mouseReleaseEvent(QMouseEvent* event)
{
    muisIngedrukt_ = false;
    event->accept();
}

// ---- Clipboard -----------------------------------------------------------------------

void RijkeTekstEditor::kopieren()
{
    // Without a selection the clipboard keeps what it has.
    if (!model_.HeeftSelectie()) return;
    ClipboardHelper::SetText(
        model_.SelectieTekst(), [](bool) {}, {}, klembord_ != nullptr ? klembord_ : ClipboardHelper::Get());
}

void RijkeTekstEditor::knippen()
{
    if (!model_.HeeftSelectie()) return;
    // The result may come after the editor is gone; the pointer is null then, and the callback
    // stops.
    QPointer<RijkeTekstEditor> zelf(this);
    ClipboardHelper::SetText(
        model_.SelectieTekst(),
        [zelf](bool gelukt) {
            // Only what reached the clipboard is taken out of the note.
            if (!gelukt || zelf == nullptr || !zelf->model_.HeeftSelectie()) return;
            zelf->model_.VerwijderAchter();
            zelf->SchrijfEnInvalidate();
            zelf->UpdateToggleProperties();
        },
        {}, klembord_ != nullptr ? klembord_ : ClipboardHelper::Get());
}

void RijkeTekstEditor::plakken()
{
    QPointer<RijkeTekstEditor> zelf(this);
    ClipboardHelper::GetText(
        [zelf](std::optional<QString> tekst) {
            // With nothing to paste, a selection stays in place and no markup is written.
            if (zelf == nullptr || !tekst || tekst->isEmpty()) return;
            // Goes in at the caret or selection as it is when the text arrives, which need not be
            // where it was at the key press.
            zelf->model_.PlakTekst(*tekst);
            zelf->SchrijfEnInvalidate();
            zelf->UpdateToggleProperties();
            zelf->ResetCaretBlink();
        },
        {}, klembord_ != nullptr ? klembord_ : ClipboardHelper::Get());
}

} // namespace vdv
