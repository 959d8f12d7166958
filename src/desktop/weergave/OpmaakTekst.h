#pragma once

// Shows note markup as formatted text in a read-only, selectable TextEdit:
//
//   TextEdit { readOnly: true; selectByMouse: true; wrapMode: TextEdit.Wrap
//              OpmaakTekst.markup: regel.markup }
//
// The text goes in as plain text (the host's textFormat is forced to PlainText, so a note
// that holds "<img src=…>" or a URL shows those characters and nothing is ever loaded);
// each segment then gets its weight (700 bold, 400 otherwise, set explicitly), italics,
// underline and strike-through as character formats of the host's document. Control and
// format characters other than line feed and tab are not shown. An empty markup empties
// what the property put there. The host's own `text` must not be bound as well.

#include "desktop/weergave/NotitieSegment.h"

#include <QObject>
#include <QString>
#include <QTextCharFormat>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class OpmaakTekst : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("OpmaakTekst is een bijgevoegde eigenschap.")
    QML_ATTACHED(vdv::OpmaakTekst)
    Q_PROPERTY(QString markup READ Markup WRITE SetMarkup NOTIFY markupGewijzigd)

public:
    explicit OpmaakTekst(QObject* host);

    static OpmaakTekst* qmlAttachedProperties(QObject* host) { return new OpmaakTekst(host); }

    QString Markup() const { return markup_; }
    void SetMarkup(const QString& markup);

    // The character format of one segment: weight, italics and decorations.
    static QTextCharFormat BouwDecoraties(const NotitieSegment& segment);

signals:
    void markupGewijzigd();

private slots:
    void HostKlaar();

private:
    void OnMarkupChanged();

    QObject* host_;
    QString markup_;
    bool geschreven_ = false;
};

} // namespace vdv
