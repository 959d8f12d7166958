// The base of the export screens: the preview zoom (700 px at factor 1, zoomed only above 1,
// steps of a quarter between 1 and 4), the preview that follows the choices (200 ms after the
// last request, the newest request wins, a failure shown and logged, the pages and their
// navigation, one page rasterised at a time), and the suggested file name.
#include "desktop/rapport/ExportBasisViewModel.h"

#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/document/PdfDocument.h"
#include "pdf/io/MemoryOutputStream.h"
#include "support/VastleggendeLogger.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

// `paginas` pages of 100 × 200 pt, the first filled black.
pdf::PdfBytes Document(int paginas)
{
    // Builds the PDF in memory and hands over its bytes. Only page one gets a drawing, so a test
    // can tell by one pixel which page is shown.
    pdf::PdfDocument document;
    for (int i = 0; i < paginas; ++i) {
        auto pagina = document.AddPage(pdf::PdfRectangle{0, 0, 100, 200});
        pdf::PdfCanvas canvas(*pagina);
        // The rectangle covers the full 100 × 200 pt, so the middle of page one is black while the
        // other pages stay blank.
        if (i == 0) canvas.SetFillGray(0.0).Rectangle(0, 0, 100, 200).Fill();
        canvas.Finish();
    }
    pdf::MemoryOutputStream out;
    document.Save(out);
    return out.TakeBytes();
}

// An export screen whose document is whatever the test sets.
class Scherm final : public ExportBasisViewModel {
public:
    Scherm(ITaakUitvoerder& pool, std::shared_ptr<ISternwaldLogger> log) : ExportBasisViewModel(pool, std::move(log)) {}
    // Inside this class the name means this field, which hides the free function of the same name;
    // the lambdas in the tests stand outside the class and so still call the function.
    std::function<pdf::PdfBytes()> Document;
    // Goes up once for each call of the hook below, which lets a test compare previews started
    // with previews requested.
    int Gevraagd = 0;

protected:
    PdfBron MaakVoorvertoningBron() override
    {
        // An empty source stands for "nothing to preview"; the last test of this file relies on it
        // to see that no work is queued.
        if (!Document) return {};
        // The function is copied into the source, so a run that is already queued keeps its own
        // document when the test sets another one. The stop token is ignored: a run that has been
        // overtaken still makes its pages, which is the case the newest-wins test needs.
        return [maak = Document](std::stop_token) { return maak(); };
    }
    void VoorvertoningGevraagd() override { ++Gevraagd; }
};

// The order of the fields matters: Vm is built from Pool and Log, so both must be declared before
// it. Destruction goes the other way round, so the view model is gone before the pool it was
// given.
struct Omgeving {
    test::Taal Nl{"nl"};
    HandmatigeUitvoerder Pool;
    std::shared_ptr<test::VastleggendeLogger> Log = std::make_shared<test::VastleggendeLogger>();
    Scherm Vm{Pool, Log};
};

TEST(ExportBasisViewModelTest, ThePreviewWidthAndTheZoomedStateFollowTheFactor)
{
    struct Geval {
        double Zoom;
        bool Gezoomd;
        double Breedte; // 700 × the factor
    };
    // A factor of 0.5 is kept as set and halves the width to 350, but it does not count as zoomed;
    // exactly 1 doesn't either.
    const Geval gevallen[] = {{1.0, false, 700.0}, {1.5, true, 1050.0}, {0.5, false, 350.0}, {2.0, true, 1400.0}};
    for (const Geval& g : gevallen) {
        ExportBasisViewModel vm;
        vm.SetPreviewZoom(g.Zoom);
        EXPECT_EQ(vm.IsPreviewZoomed(), g.Gezoomd) << g.Zoom;
        EXPECT_DOUBLE_EQ(vm.PreviewZoomBreedte(), g.Breedte) << g.Zoom;
    }
}

TEST(ExportBasisViewModelTest, OnlyAChangeOfTheFactorIsAnnounced)
{
    ExportBasisViewModel vm;
    EXPECT_DOUBLE_EQ(vm.PreviewZoom(), 1.0);
    EXPECT_EQ(vm.PreviewZoomLabel(), QStringLiteral("100%"));
    QSignalSpy gewijzigd(&vm, &ExportBasisViewModel::previewZoomChanged);
    // The factor is 1 already, so writing it again must give no signal.
    vm.SetPreviewZoom(1.0);
    EXPECT_EQ(gewijzigd.count(), 0);
    vm.SetPreviewZoom(1.25);
    EXPECT_EQ(gewijzigd.count(), 1);
    EXPECT_DOUBLE_EQ(vm.PreviewZoomBreedte(), 875.0);
}

TEST(ExportBasisViewModelTest, TheZoomStepsByAQuarterBetweenOneAndFour)
{
    ExportBasisViewModel vm;
    // Four quarters on top of 1 give 2.
    for (int i = 0; i < 4; ++i) vm.previewZoomInCommand()->execute();
    EXPECT_DOUBLE_EQ(vm.PreviewZoom(), 2.0);
    EXPECT_EQ(vm.PreviewZoomLabel(), QStringLiteral("200%"));
    // Eleven more quarters would reach 4.75; the factor stops at 4 after the eighth.
    for (int i = 0; i < 11; ++i) vm.previewZoomInCommand()->execute();
    EXPECT_DOUBLE_EQ(vm.PreviewZoom(), 4.0);
    EXPECT_EQ(vm.PreviewZoomLabel(), QStringLiteral("400%"));
    QSignalSpy gewijzigd(&vm, &ExportBasisViewModel::previewZoomChanged);
    // At the upper bound a step changes nothing and therefore announces nothing.
    vm.previewZoomInCommand()->execute();
    EXPECT_EQ(gewijzigd.count(), 0);

    // Down: 1.3 (which the steps never give) to 1.05; 1.2 and anything up to 1.25 to 1.
    const std::pair<double, double> omlaag[] = {{1.3, 1.05}, {1.2, 1.0}, {1.25, 1.0}, {1.5, 1.25}, {1.0, 1.0}};
    // Each start value is written directly and then stepped down once: 1.3 - 0.25 = 1.05, while
    // 1.2 - 0.25 = 0.95 falls below the lower bound and becomes 1.
    for (const auto& [van, naar] : omlaag) {
        vm.SetPreviewZoom(van);
        vm.previewZoomUitCommand()->execute();
        EXPECT_DOUBLE_EQ(vm.PreviewZoom(), naar) << van;
    }
    vm.SetPreviewZoom(3.5);
    vm.previewZoomResetCommand()->execute();
    EXPECT_FALSE(vm.IsPreviewZoomed());
}

TEST(ExportBasisViewModelTest, APreviewStartsOnceTheChoicesRestAndShowsEveryPage)
{
    Omgeving o;
    int gemaakt = 0;
    // Counts how often the document is really made, so that turning pages can be told apart from
    // making it anew.
    o.Vm.Document = [&] {
        ++gemaakt;
        return Document(3);
    };
    // Three requests within the wait: one preview.
    o.Vm.VraagVoorvertoning();
    o.Vm.VraagVoorvertoning();
    o.Vm.VraagVoorvertoning();
    // During the wait the preview is pending, yet the pool has no work so far.
    EXPECT_TRUE(o.Vm.WachtOpVoorvertoning());
    EXPECT_EQ(o.Pool.Wachtend(), 0u);
    // Waiting this way keeps the event loop turning, which the delay needs to run out; 2000 ms is
    // only the ceiling for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return o.Pool.Wachtend() > 0; }, 2000));
    EXPECT_EQ(o.Vm.Gevraagd, 1);
    // Busy already holds while the work is queued and has not run.
    EXPECT_TRUE(o.Vm.IsVoorvertoningBezig());
    o.Pool.VoerUitEnLever();
    EXPECT_EQ(gemaakt, 1);
    EXPECT_FALSE(o.Vm.IsVoorvertoningBezig());

    ASSERT_EQ(o.Vm.PaginaAantal(), 3);
    // 100 × 200 pt at 180 dpi: 250 × 500 px; the first page black, the others white.
    EXPECT_EQ(o.Vm.HuidigePagina().size(), QSize(250, 500));
    // The middle of the 250 × 500 px image. Red alone is enough here, since the pages hold only
    // black (0) and white (255).
    EXPECT_EQ(qRed(o.Vm.HuidigePagina().pixel(125, 250)), 0);
    EXPECT_EQ(o.Vm.PaginaLabel(), QStringLiteral("1 / 3"));
    EXPECT_TRUE(o.Vm.HeeftMeerderePaginas());
    EXPECT_FALSE(o.Vm.HeeftVorigePagina());
    EXPECT_FALSE(o.Vm.vorigePaginaCommand()->canExecute());
    // Only the page turned to is rasterised, from the bytes already made.
    o.Vm.volgendePaginaCommand()->execute();
    o.Pool.VoerUitEnLever();
    o.Vm.volgendePaginaCommand()->execute();
    // The label moves on before the pool has rasterised the page; the image is checked only after
    // the pool has run.
    EXPECT_EQ(o.Vm.PaginaLabel(), QStringLiteral("3 / 3"));
    o.Pool.VoerUitEnLever();
    EXPECT_EQ(qRed(o.Vm.HuidigePagina().pixel(125, 250)), 255);
    EXPECT_EQ(gemaakt, 1);
    EXPECT_FALSE(o.Vm.HeeftVolgendePagina());
    EXPECT_FALSE(o.Vm.volgendePaginaCommand()->canExecute());
    // Executing the command on the last page, although it is disabled, must leave the index at 2,
    // the zero-based number of page three.
    o.Vm.volgendePaginaCommand()->execute();
    EXPECT_EQ(o.Vm.PaginaIndex(), 2);
    o.Vm.vorigePaginaCommand()->execute();
    o.Pool.VoerUitEnLever();
    EXPECT_EQ(o.Vm.PaginaLabel(), QStringLiteral("2 / 3"));
    EXPECT_EQ(qRed(o.Vm.HuidigePagina().pixel(125, 250)), 255);

    // A new document starts at its first page.
    o.Vm.Document = [] { return Document(1); };
    // Skips the wait, so the pool can be run straight away. The screen stands at page two here, an
    // index the new one-page document doesn't have.
    o.Vm.VernieuwVoorvertoningNu();
    o.Pool.VoerUitEnLever();
    EXPECT_EQ(o.Vm.PaginaAantal(), 1);
    EXPECT_EQ(o.Vm.PaginaIndex(), 0);
    EXPECT_FALSE(o.Vm.HeeftMeerderePaginas());
    EXPECT_TRUE(o.Log->Met("ERROR").empty());
}

TEST(ExportBasisViewModelTest, TheNewestPreviewWinsAndAnOlderOneNeverShows)
{
    Omgeving o;
    o.Vm.Document = [] { return Document(2); };
    o.Vm.VernieuwVoorvertoningNu();
    // Taking the first run out of the pool leaves only the second one for the pool to execute,
    // which puts their finishing order in the test's hands.
    auto oud = o.Pool.Neem();
    o.Vm.Document = [] { return Document(1); };
    o.Vm.VernieuwVoorvertoningNu();
    // The older run finishes last: its two pages are dropped.
    o.Pool.VoerUitEnLever();
    EXPECT_EQ(o.Vm.PaginaAantal(), 1);
    // The join makes sure the old run has finished before its result is delivered on the next
    // line; without it the check could pass merely because nothing had arrived yet.
    std::thread(std::move(oud)).join();
    HandmatigeUitvoerder::Lever();
    EXPECT_EQ(o.Vm.PaginaAantal(), 1);
    EXPECT_FALSE(o.Vm.IsVoorvertoningBezig());
}

TEST(ExportBasisViewModelTest, AFailedPreviewIsShownAndLoggedAndShowsNoPage)
{
    struct Geval {
        const char* Naam;
        std::function<pdf::PdfBytes()> Document;
    };
    // The two ways to fail: the generator throws, or it returns normally with bytes that cannot be
    // read as a PDF.
    const Geval gevallen[] = {
        {"generator", []() -> pdf::PdfBytes { throw std::runtime_error("kapotte rij"); }},
        {"no PDF",
         [] {
             return pdf::PdfBytes{'n', 'i', 'e', 't'};
         }},
    };
    for (const Geval& g : gevallen) {
        Omgeving o;
        // A good preview of two pages comes first, so that a count of 0 later proves the old pages
        // were taken away.
        o.Vm.Document = [] { return Document(2); };
        o.Vm.VernieuwVoorvertoningNu();
        o.Pool.VoerUitEnLever();
        ASSERT_EQ(o.Vm.PaginaAantal(), 2) << g.Naam;

        o.Vm.Document = g.Document;
        o.Vm.VernieuwVoorvertoningNu();
        o.Pool.VoerUitEnLever();
        EXPECT_EQ(o.Vm.PaginaAantal(), 0) << g.Naam;
        EXPECT_TRUE(o.Vm.heeftFoutmelding()) << g.Naam;
        const auto fouten = o.Log->Met("ERROR", "[PdfVoorvertoning] voorvertoning mislukt");
        // Each case has its own log, so exactly one line belongs to this failure. The assertion
        // also guards the index 0 below.
        ASSERT_EQ(fouten.size(), 1u) << g.Naam;
        EXPECT_TRUE(fouten[0].HeeftFout) << g.Naam;
        EXPECT_FALSE(o.Vm.IsVoorvertoningBezig()) << g.Naam;

        // The next good preview clears the error line.
        o.Vm.Document = [] { return Document(1); };
        o.Vm.VernieuwVoorvertoningNu();
        o.Pool.VoerUitEnLever();
        EXPECT_FALSE(o.Vm.heeftFoutmelding()) << g.Naam;
        EXPECT_EQ(o.Vm.PaginaAantal(), 1) << g.Naam;
    }
}

TEST(ExportBasisViewModelTest, WithoutADocumentNothingRunsAndNothingFails)
{
    Omgeving o;
    o.Vm.VernieuwVoorvertoningNu();
    EXPECT_EQ(o.Pool.Wachtend(), 0u);
    EXPECT_EQ(o.Vm.PaginaAantal(), 0);
    // Without pages the label is empty, not "0 / 0".
    EXPECT_EQ(o.Vm.PaginaLabel(), QString());
    EXPECT_TRUE(o.Vm.HuidigePagina().isNull());
    EXPECT_FALSE(o.Vm.heeftFoutmelding());
}

} // namespace
} // namespace vdv
