#pragma once

// A wheel context (WielContext) as QML can pass it around: the application or a screen's
// view model hands one out, and a layout gives it to its wheels with
// `ChartWheelControl { omgeving: vm.wielOmgeving }`. It holds the context it was made
// with; another language or font set is another WielOmgeving.

#include "rendering/WielContext.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace vdv {

class WielOmgeving : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Een wielomgeving komt van het programma.")

public:
    // A null context is a default one.
    explicit WielOmgeving(std::shared_ptr<const WielContext> context, QObject* ouder = nullptr)
        : QObject(ouder), context_(context ? std::move(context) : std::make_shared<const WielContext>())
    {
    }

    const std::shared_ptr<const WielContext>& Context() const noexcept { return context_; }

private:
    std::shared_ptr<const WielContext> context_;
};

} // namespace vdv
