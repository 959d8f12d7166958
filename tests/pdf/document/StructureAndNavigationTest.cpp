/*
 * Tests the structure tree, the outline and the form dictionary by writing them into a
 * PdfObjectRegistry and comparing the text of the numbered objects. Numbers follow the order of
 * registration, so the expected texts depend on the page objects being registered first, and on
 * one registry per scenario. The last test goes the whole way: it saves a tagged document, reads
 * it back through qpdf's JSON form and follows the references from the catalog to a link and from
 * the link back to its element.
 */
#include "pdf/PdfTestSupport.h"
#include "pdf/annotations/PdfOutline.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfInteger.h"
#include "pdf/core/PdfLiteralString.h"
#include "pdf/document/PdfStructureTree.h"
#include "pdf/forms/PdfFormField.h"
#include "pdf/io/PdfObjectRegistry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>

namespace vdv::pdf {
namespace {

using test::Written;

// The literal-string form of an ASCII text as a UTF-16 text string: FE FF, then 00 and each byte.
std::string Utf16Literal(const std::string& ascii)
{
    // "A2" becomes "(", FE FF, 00 41, 00 32, ")". Parentheses and backslashes are not escaped, so
    // the helper suits texts without them.
    std::string out = "(\xFE\xFF";
    for (const char c : ascii) {
        // Pushed as a single character, because appending a string literal would stop at the zero
        // byte.
        out.push_back('\0');
        out.push_back(c);
    }
    return out + ")";
}

// Registers its two pages in the constructor, so they take numbers 1 and 2 and the objects of a
// tree start at 3. The registered values are bare integers: the tree needs the references to the
// pages, not their contents.
struct TreeFixture {
    PdfPage page1{PdfRectangle::A4};
    PdfPage page2{PdfRectangle::A4};
    PdfObjectRegistry registry;
    // Keyed by address, so elements must point to the page1 and page2 of this same fixture to be
    // found.
    std::unordered_map<const PdfPage*, PdfReference> pages;
    TreeFixture()
    {
        pages.emplace(&page1, registry.Register(MakeInteger(1)));
        pages.emplace(&page2, registry.Register(MakeInteger(2)));
    }
    std::string Object(const PdfReference& reference) const { return Written(*registry.ValueOf(reference->Number())); }
};

// The smallest tree: object 3 is the Document element, 4 the tree root and 5 the parent tree.
// Empty arrays are written out instead of being dropped, and the next free key is 0 because no
// page has marked content.
TEST(PdfStructureTreeTest, RootOnlyTreeHasEmptyKidsAndParentTree)
{
    TreeFixture f;
    PdfStructureTree tree;
    const auto written = tree.Write(f.registry, f.pages);
    EXPECT_TRUE(written.ParentTreeKeys.empty());
    EXPECT_EQ(f.Object(written.StructTreeRoot),
              "<<\n/Type /StructTreeRoot\n/K 3 0 R\n/ParentTree 5 0 R\n/ParentTreeNextKey 0\n>>");
    EXPECT_EQ(Written(*f.registry.ValueOf(3)), "<<\n/Type /StructElem\n/S /Document\n/P 4 0 R\n/K []\n>>");
    EXPECT_EQ(Written(*f.registry.ValueOf(5)), "<<\n/Nums []\n>>");
}

// A page's array in the parent tree is indexed by MCID, so its order follows the MCIDs and not the
// order in which the elements were added.
TEST(PdfStructureTreeTest, ParentTreeSlotsFollowTheMcidsOfEachPage)
{
    TreeFixture f;
    PdfStructureTree tree;
    auto& table = tree.Root().AddChild("Table");
    // MCID 2 is added before MCID 0 and 1 is left unused, so page 1 must give TH, null, TD.
    auto& cell = table.AddChild("TD", &f.page1, 2);
    cell.ColSpan = 2;
    auto& heading = table.AddChild("TH", &f.page1, 0);
    // The spaces must be trimmed before the value is written as the name /Column.
    heading.Scope = " Column ";
    // A span of 1 is the default and must be left out, so that the attributes of this cell hold
    // just the scope.
    heading.ColSpan = 1;
    // MCID 3 on an otherwise unused page yields three nulls before the element, 3 + 1 = 4 slots.
    tree.Root().AddChild("P", &f.page2, 3).Alt = "Wiel";
    const auto written = tree.Write(f.registry, f.pages);
    EXPECT_EQ(written.ParentTreeKeys.at(&f.page1), 0);
    EXPECT_EQ(written.ParentTreeKeys.at(&f.page2), 1);
    // Numbers: 3 root element, 4 Table, 5 TD, 6 TH, 7 P, 8 tree root, 9 and 10 the page arrays.
    EXPECT_EQ(Written(*f.registry.ValueOf(9)), "[6 0 R null 5 0 R]");
    EXPECT_EQ(Written(*f.registry.ValueOf(10)), "[null null null 7 0 R]");
    // The table was added without a page, yet it gets /Pg 1 0 R, the page of its two cells.
    EXPECT_EQ(Written(*f.registry.ValueOf(4)),
              "<<\n/Type /StructElem\n/S /Table\n/P 3 0 R\n/Pg 1 0 R\n/K [5 0 R 6 0 R]\n>>");
    EXPECT_NE(Written(*f.registry.ValueOf(5)).find("/A <<\n/O /Table\n/ColSpan 2\n>>"), std::string::npos);
    EXPECT_NE(Written(*f.registry.ValueOf(6)).find("/A <<\n/O /Table\n/Scope /Column\n>>"), std::string::npos);
    // The pairs link the keys 0 and 1 to the arrays in objects 9 and 10; these are the same keys
    // that ParentTreeKeys returned for the pages.
    EXPECT_EQ(Written(*f.registry.ValueOf(11)), "<<\n/Nums [0 9 0 R 1 10 0 R]\n>>");
}

TEST(PdfStructureTreeTest, MalformedTreesAreRefused)
{
    struct Case {
        std::function<void(PdfStructureTree&, TreeFixture&)> build;
        std::string message; // empty: accepted
    };
    // The first two rows stand on both sides of the limit. It matters because a page's array has
    // one slot for each number up to its highest MCID, so a single element with MCID 1000000
    // already needs 1000001 slots.
    const std::vector<Case> cases = {
        {[](PdfStructureTree& t, TreeFixture& f) { t.Root().AddChild("P", &f.page1, 1000000); }, ""},
        {[](PdfStructureTree& t, TreeFixture& f) { t.Root().AddChild("P", &f.page1, 1000001); },
         "Structure element on page 0 has MCID 1000001, which exceeds the maximum supported value (1000000). This "
         "indicates a malformed structure tree."},
        {[](PdfStructureTree& t, TreeFixture& f) {
             // The message calls this page 0 although it is page2 of the fixture: the number
             // counts the pages that the tree refers to, and this is the first.
             t.Root().AddChild("P", &f.page2, 3);
             t.Root().AddChild("Span", &f.page2, 3);
         },
         "Structure element on page 0 has duplicate MCID 3. Two structure elements claim the same MCID on the same "
         "page."},
        {[](PdfStructureTree& t, TreeFixture& f) {
             // The same MCID on two different pages is no duplicate.
             t.Root().AddChild("P", &f.page1, 3);
             t.Root().AddChild("P", &f.page2, 3);
         },
         ""},
        {[](PdfStructureTree& t, TreeFixture& f) { t.Root().AddChild("Heading", &f.page1, 0); },
         "Structure type 'Heading' is not a standard type and has no role mapping."},
    };
    for (const auto& c : cases) {
        // A new registry and tree per row keep one row's elements and numbers out of the next.
        TreeFixture f;
        PdfStructureTree tree;
        c.build(tree, f);
        if (c.message.empty()) {
            EXPECT_NO_THROW(tree.Write(f.registry, f.pages));
            continue;
        }
        try {
            tree.Write(f.registry, f.pages);
            ADD_FAILURE() << c.message;
        } catch (const InvalidOperationError& error) {
            // Compares the full text, unlike a search for a part, so page number and MCID in the
            // message are checked too.
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// The outline arrives as a flat list with levels; parents, sibling links and counts are derived
// from the order of the entries.
TEST(PdfOutlineTest, LevelsBecomeATreeWithSiblingLinksAndVisibleCounts)
{
    PdfPage page(PdfRectangle::A4);
    // Left out of the page map below, so the destination of B must be written with null in place
    // of a page reference.
    PdfPage stranger(PdfRectangle::A4);
    std::vector<PdfOutlineEntry> entries = {
        {"A", 0, &page, 0, 800, true},    {"A1", 1, &page, 0, 700, true},     {"A2", 1, &page, 0, 600, false},
        {"A2a", 2, &page, 0, 500, true},  {"B", 0, &stranger, 10, 20, false}, {"B1", 1, &page, 0, 0, true},
        {"orphan", 2, &page, 0, 0, true},
    };
    PdfOutline outline(entries);
    // Values are indexes into the list, with -1 for the top level. "orphan" at level 2 follows B1
    // at level 1 and therefore becomes its child, 5.
    EXPECT_EQ(outline.Parents(), (std::vector<int>{-1, 0, 0, 2, -1, 4, 5}));
    EXPECT_EQ(outline.CountVisible(2), 1);
    EXPECT_EQ(outline.CountVisible(0), 2);  // A1 and A2; A2 is closed
    EXPECT_EQ(outline.CountVisible(-1), 4); // A, A1, A2, B

    // A jump from level 0 to 2 has no entry at level 1 to attach to, so "deep" goes to the top
    // level and does not become a child of "top".
    std::vector<PdfOutlineEntry> jump = {{"top", 0, &page}, {"deep", 2, &page}};
    EXPECT_EQ(PdfOutline(jump).Parents(), (std::vector<int>{-1, -1}));

    PdfObjectRegistry registry;
    // The page takes number 1, so the entries follow from 2 in list order: A 2, A1 3, A2 4, A2a 5,
    // B 6. The expected links below are built on this.
    std::unordered_map<const PdfPage*, PdfReference> pages{{&page, registry.Register(MakeInteger(0))}};
    const auto root = PdfOutline(entries).Build(registry, pages);
    // /Count 4 is the number of entries visible at first: A, A1, A2 and B. A2a is hidden by the
    // closed A2, and B1 and "orphan" by the closed B.
    EXPECT_EQ(Written(*registry.ValueOf(root->Number())),
              "<<\n/Type /Outlines\n/First 2 0 R\n/Last 6 0 R\n/Count 4\n>>");
    // A2 (object 4): second child of A, closed with one child.
    EXPECT_EQ(Written(*registry.ValueOf(4)), "<<\n/Title " + Utf16Literal("A2") +
                                                 "\n/Parent 2 0 R\n/Dest [1 0 R /XYZ 0 600 null]\n"
                                                 "/Prev 3 0 R\n/First 5 0 R\n/Last 5 0 R\n/Count -1\n>>");
    EXPECT_NE(Written(*registry.ValueOf(6)).find("/Dest [null /XYZ 10 20 null]"), std::string::npos);
}

// A minimal text field. The base class can be constructed too, but building a form with it throws,
// so a usable field kind has to override the method below.
class TestField : public PdfFormField {
public:
    using PdfFormField::PdfFormField;
    PdfDictionaryPtr BuildFieldDictionary(PdfObjectRegistry&, const PdfReference& page) const override
    {
        auto field = std::make_shared<PdfDictionary>();
        field->Set("FT", MakeName("Tx")).Set("T", PdfLiteralString::FromText(Name));
        // A field without a page gets no /P entry; that is the situation in the test below.
        if (page) field->Set("P", page);
        return field;
    }
};

TEST(PdfFormFieldTest, FormDictionaryNamesItsFieldsAndDefaultResources)
{
    PdfObjectRegistry registry;
    const auto helvetica = std::make_shared<const PdfFontResource>("F1", Standard14::Helvetica);
    // Without fields there is no form dictionary at all. The call must not register anything
    // either, or the numbers expected below would shift.
    EXPECT_EQ(PdfFormField::BuildAcroForm({}, registry, {}, helvetica), nullptr);
    const std::vector<PdfFormFieldPtr> fields = {std::make_shared<TestField>("naam", nullptr, 10)};
    const auto form = PdfFormField::BuildAcroForm(fields, registry, {}, helvetica);
    // The fonts are registered before the field, hence 1, 2 and 3. The font goes in as "F1" but is
    // listed as /Helv, the name that the default appearance refers to; size 0 there lets the
    // viewer choose the size.
    EXPECT_EQ(Written(*form), "<<\n/Fields [3 0 R]\n/NeedAppearances true\n/DR <<\n/Font <<\n/Helv 1 0 R\n/ZaDb 2 0 R\n"
                              ">>\n>>\n/DA (/Helv 0 Tf 0 g)\n>>");
    // This font was not passed in: BuildAcroForm adds it by itself.
    EXPECT_NE(Written(*registry.ValueOf(2)).find("/BaseFont /ZapfDingbats"), std::string::npos);

    const std::vector<PdfFormFieldPtr> unknown = {std::make_shared<PdfFormField>("x", nullptr, 0)};
    EXPECT_THROW(PdfFormField::BuildAcroForm(unknown, registry, {}, helvetica), InvalidOperationError);
    try {
        // Infinity has no written form in PDF, so it has to be stopped before it reaches a content
        // string. The message spells the value out in words.
        PdfFormField::CheckFontSize("naam", -std::numeric_limits<double>::infinity());
        FAIL();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Form field 'naam' has a font size of negative infinity, which cannot be written as "
                                   "a Tf operand. A font size must be a finite number.");
    }
}

// An accessible document: every drawing tagged or an artifact, a title, and its link held by
// a Link element. qpdf reads the objects back (the link's /StructParent leads through the
// parent tree to the Link element, whose kids hold an object reference to the link), and
// poppler walks the same structure.
TEST(TaggedDocumentTest, AnAccessibleDocumentPassesQpdfAndCarriesItsStructure)
{
    PdfDocument document;
    document.Conformance = PdfConformance::PdfUA1;
    document.Info.Title = "Horoscoop";
    document.Language = "nl-NL";
    auto page = document.AddPage();
    PdfCanvas canvas(*page);
    canvas.BeginMarkedContent("Figure", 0).MoveTo(0, 0).LineTo(10, 10).Stroke().EndMarkedContent();
    canvas.BeginArtifact().MoveTo(0, 20).LineTo(100, 20).Stroke().EndMarkedContent();
    // The text object is empty, but the mark still gives the Link element content with MCID 1.
    // Both ends nest properly: EndText comes before EndMarkedContent.
    canvas.BeginMarkedContent("Link", 1).BeginText().SetTextMatrix(1, 0, 0, 1, 72, 700);
    canvas.EndText().EndMarkedContent().Finish();
    document.StructureTree.Root().AddChild("Figure", page.get(), 0).Alt = "Lijn";
    // Kept as a reference because the annotation stores the address of this element, which has to
    // be the one inside the tree and not a copy.
    const auto& linkElement = document.StructureTree.Root().AddChild("Link", page.get(), 1);
    document.AddLink(
        *page,
        {.Rect = {0, 0, 10, 10}, .Uri = "https://example.org/", .Contents = "Link", .StructElement = &linkElement});
    const auto bytes = test::SaveToBytes(document);
    const std::string file = test::Text(bytes);
    EXPECT_NE(file.find("/StructParents 0"), std::string::npos);
    // Tab order follows the structure tree.
    EXPECT_NE(file.find("/Tabs /S"), std::string::npos);
    // Asks the viewer to show the title in its window instead of the file name.
    EXPECT_NE(file.find("/ViewerPreferences <<\n/DisplayDocTitle true\n>>"), std::string::npos);
    EXPECT_NE(file.find("/Lang " + Utf16Literal("nl-NL")), std::string::npos);
    test::TempFolder folder;
    const auto path = folder.Write("ua.pdf", bytes);
    const auto check = test::QpdfCheck(path);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;

    const auto json = test::Run("qpdf --json=2 --json-key=qpdf " + test::Quoted(path));
    ASSERT_EQ(json.ExitCode, 0) << json.Output;
    // In version 2 of this JSON form, "qpdf" is an array of two: general data first, then the
    // objects by name.
    const auto objects = nlohmann::json::parse(json.Output)["qpdf"][1];
    // Follows one reference: "7 0 R" is looked up as "obj:7 0 R". It serves for objects with a
    // plain value; streams are stored differently.
    const auto value = [&](const nlohmann::json& reference) {
        return objects.at("obj:" + reference.get<std::string>())["value"];
    };
    const auto catalog = value(objects.at("trailer")["value"]["/Root"]);
    const auto pageObject = value(value(catalog["/Pages"])["/Kids"][0]);
    ASSERT_EQ(pageObject["/Annots"].size(), 1u);
    const auto annotationReference = pageObject["/Annots"][0];
    const auto annotation = value(annotationReference);
    EXPECT_EQ(annotation["/Subtype"], "/Link");
    const auto treeRoot = value(catalog["/StructTreeRoot"]);
    EXPECT_EQ(treeRoot["/ParentTreeNextKey"], 2); // the page's key and the link's
    const auto nums = value(treeRoot["/ParentTree"])["/Nums"];
    nlohmann::json holder;
    // /Nums alternates keys and values, so the loop steps by two; the bound i + 1 keeps an empty
    // array from being read.
    for (std::size_t i = 0; i + 1 < nums.size(); i += 2) {
        if (nums[i] == annotation["/StructParent"]) holder = value(nums[i + 1]);
    }
    // Stays null when no key equals the link's /StructParent, and the lookups below would then say
    // nothing useful.
    ASSERT_FALSE(holder.is_null()) << nums;
    EXPECT_EQ(holder["/S"], "/Link");
    bool referenced = false;
    // The kids are of mixed kinds: the MCID is a bare number and the object reference a
    // dictionary. is_object has to come first, because a number cannot be indexed by key.
    for (const auto& kid : holder["/K"]) {
        referenced = referenced || (kid.is_object() && kid["/Type"] == "/OBJR" && kid["/Obj"] == annotationReference);
    }
    EXPECT_TRUE(referenced) << holder;

    // Cuts "7 0 R" down to "7", as the tool prints the object number without the R.
    const std::string number =
        annotationReference.get<std::string>().substr(0, annotationReference.get<std::string>().find(' '));
    const auto structure = test::Run("pdfinfo -struct " + test::Quoted(path));
    EXPECT_TRUE(std::regex_search(structure.Output, std::regex("  Link[^\n]*\n +Object " + number + " 0\n")))
        << structure.Output;
}

} // namespace
} // namespace vdv::pdf
