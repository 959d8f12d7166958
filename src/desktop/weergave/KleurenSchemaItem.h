#pragma once

// One colour scheme in the chart settings panel's choice: the scheme and its label (a
// built-in scheme's name in the current language, a user's scheme by its own name).

#include "core/settings/display/ColorScheme.h"
#include "localization/IAppStrings.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace vdv {

class KleurenSchemaItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("De schema's horen bij het instellingenpaneel.")
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)

public:
    KleurenSchemaItem(std::shared_ptr<const ColorScheme> schema, QString label, QObject* ouder = nullptr);

    const std::shared_ptr<const ColorScheme>& Schema() const noexcept { return schema_; }
    QString label() const { return label_; }
    void ZetLabel(QString label);

    // Only the four offered built-in schemes are translated; any other name is shown as it is.
    static QString ResolveerLabel(const ColorScheme& schema, const IAppStrings& teksten);

signals:
    void labelChanged();

private:
    std::shared_ptr<const ColorScheme> schema_;
    QString label_;
};

} // namespace vdv
