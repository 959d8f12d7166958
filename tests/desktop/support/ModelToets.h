#pragma once

// Qt's checks of a list model (QAbstractItemModelTester) over a model while this lives:
// every signal the model sends is checked against what it reports before and after (row
// counts, the begin/end pairs, indexes of removed and inserted rows, data of every role).
// What the checks find is collected instead of ending the process; a test asserts that
// Bevindingen() is empty after it changed the model.
//
// The checks report through Qt's message handler, which this replaces while it lives (one
// at a time, on the test's thread) and restores after.

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstring>

namespace vdv::test {

class ModelToets {
public:
    explicit ModelToets(QAbstractItemModel& model) : vorige_(qInstallMessageHandler(&Vang))
    {
        Huidig() = this;
        tester_ = new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~ModelToets()
    {
        delete tester_;
        Huidig() = nullptr;
        qInstallMessageHandler(vorige_);
    }
    ModelToets(const ModelToets&) = delete;
    ModelToets& operator=(const ModelToets&) = delete;

    const QStringList& Bevindingen() const noexcept { return bevindingen_; }

private:
    static ModelToets*& Huidig()
    {
        static ModelToets* huidig = nullptr;
        return huidig;
    }
    static void Vang(QtMsgType type, const QMessageLogContext& context, const QString& tekst)
    {
        ModelToets* toets = Huidig();
        if (toets != nullptr && context.category != nullptr && std::strcmp(context.category, "qt.modeltest") == 0 &&
            type != QtDebugMsg && type != QtInfoMsg) {
            toets->bevindingen_.append(tekst);
            return;
        }
        if (toets != nullptr && toets->vorige_ != nullptr) toets->vorige_(type, context, tekst);
    }

    QtMessageHandler vorige_;
    QAbstractItemModelTester* tester_ = nullptr;
    QStringList bevindingen_;
};

} // namespace vdv::test
