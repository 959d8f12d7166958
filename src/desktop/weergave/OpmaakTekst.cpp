#include "desktop/weergave/OpmaakTekst.h"

#include "core/utilities/TekstOpmaak.h"
#include "desktop/weergave/NotitieOpmaak.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>

namespace vdv {

OpmaakTekst::OpmaakTekst(QObject* host) : QObject(host), host_(host)
{
    // A text that is still being made replaces its document when it completes, dropping
    // the styles put on before: they go on again then.
    if (QObject* component = qmlAttachedPropertiesObject<QQmlComponent>(host_, true)) {
        connect(component, SIGNAL(completed()), this, SLOT(HostKlaar()));
    }
}

void OpmaakTekst::SetMarkup(const QString& markup)
{
    if (markup == markup_) return;
    markup_ = markup;
    emit markupGewijzigd();
    OnMarkupChanged();
}

QTextCharFormat OpmaakTekst::BouwDecoraties(const NotitieSegment& segment)
{
    QTextCharFormat f;
    f.setFontWeight(segment.Vet ? QFont::Bold : QFont::Normal);
    f.setFontItalic(segment.Cursief);
    f.setFontUnderline(segment.Onderstreept);
    f.setFontStrikeOut(segment.Doorgehaald);
    return f;
}

void OpmaakTekst::HostKlaar()
{
    if (!markup_.isEmpty()) OnMarkupChanged();
}

void OpmaakTekst::OnMarkupChanged()
{
    if (host_ == nullptr) return;
    // Plain text before anything else: the host must never read the text as HTML.
    host_->setProperty("textFormat", 0);
    if (markup_.isEmpty()) {
        if (geschreven_) host_->setProperty("text", QString());
        geschreven_ = false;
        return;
    }

    struct Stuk {
        int Start;
        int Lengte;
        QTextCharFormat Formaat;
    };
    QString tekst;
    std::vector<Stuk> stukken;
    for (const auto& s : NotitieOpmaak::Ontleed(markup_)) {
        const QString zichtbaar = QString::fromStdString(TekstOpmaak::VerwijderStuurtekens(s.Tekst.toStdString()));
        if (zichtbaar.isEmpty()) continue;
        stukken.push_back({static_cast<int>(tekst.size()), static_cast<int>(zichtbaar.size()), BouwDecoraties(s)});
        tekst.append(zichtbaar);
    }
    host_->setProperty("text", tekst);
    geschreven_ = true;

    auto* document = host_->property("textDocument").value<QQuickTextDocument*>();
    if (document == nullptr || document->textDocument() == nullptr) return;
    // Not filled yet while the host is being made; the styles follow when it completes.
    if (document->textDocument()->characterCount() != tekst.size() + 1) return;
    QTextCursor cursor(document->textDocument());
    for (const auto& stuk : stukken) {
        cursor.setPosition(stuk.Start);
        cursor.setPosition(stuk.Start + stuk.Lengte, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(stuk.Formaat);
    }
}

} // namespace vdv
