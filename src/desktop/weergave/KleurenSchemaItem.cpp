/*
 * Holds a shared colour scheme with a label the owner can replace, typically by passing the result
 * of ResolveerLabel to ZetLabel.
 */
#include "desktop/weergave/KleurenSchemaItem.h"

#include "desktop/kit/QtTekst.h"

namespace vdv {

KleurenSchemaItem::KleurenSchemaItem(std::shared_ptr<const ColorScheme> schema, QString label, QObject* ouder)
    : QObject(ouder), schema_(std::move(schema)), label_(std::move(label))
{
}

void KleurenSchemaItem::ZetLabel(QString label)
{
    if (label_ == label) return;
    label_ = std::move(label);
    emit labelChanged();
}

QString KleurenSchemaItem::ResolveerLabel(const ColorScheme& s, const IAppStrings& t)
{
    // The stored names serve as keys and must match exactly. A user's own scheme called "Licht"
    // fails this test and keeps its name untranslated.
    if (s.IsIngebouwd) {
        if (s.Name == "Neutraal") return QTekst(t.KleurSchemaNeutraal());
        if (s.Name == "Licht") return QTekst(t.KleurSchemaLicht());
        if (s.Name == "Element (levendig)") return QTekst(t.KleurSchemaElementLevendig());
        if (s.Name == "Zwart-wit (licht)") return QTekst(t.KleurSchemaZwartWitLicht());
    }
    return QTekst(s.Name);
}

} // namespace vdv
