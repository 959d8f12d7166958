/*
 * Turns the element tree into indirect PDF objects and answers whether an element or a type name
 * belongs to it. Write first gives each page named by an element a key, then reserves references
 * for the elements, since parents and children refer to each other. It then builds one parent-tree
 * array per tagged page, the element dictionaries and the number tree that maps keys back to
 * elements. The keys it returns must go into the page dictionaries, or a reader cannot get from
 * marked content to its element.
 */
#include "pdf/document/PdfStructureTree.h"

#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfInteger.h"
#include "pdf/core/PdfLiteralString.h"
#include "pdf/core/PdfNull.h"
#include "pdf/document/XmpMetadata.h"
#include "pdf/io/PdfObjectRegistry.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace vdv::pdf {

namespace {

// Matched exactly and with case, so "h1" or "Heading" is rejected.
constexpr std::array<std::string_view, 49> kStandardTypes = {
    "Document",  "Part",    "Art",   "Sect",    "Div",       "BlockQuote", "Caption", "TOC",     "TOCI",  "Index",
    "NonStruct", "Private", "P",     "H",       "H1",        "H2",         "H3",      "H4",      "H5",    "H6",
    "L",         "LI",      "Lbl",   "LBody",   "Table",     "TR",         "TH",      "TD",      "THead", "TBody",
    "TFoot",     "Span",    "Quote", "Note",    "Reference", "BibEntry",   "Code",    "Link",    "Annot", "Ruby",
    "RB",        "RT",      "RP",    "Warichu", "WT",        "WP",         "Figure",  "Formula", "Form"};

// Limits the parent-tree array of a page, which has a slot for every MCID from 0 to the highest
// one used: a single element with MCID 1,000,000 already costs 1,000,001 slots.
constexpr int kMaxMcid = 1000000;

// Visits the element before its children and the children in order, so every walk sees document
// order. Key numbering and the "first one found" choices in Write depend on that. The recursion is
// as deep as the tree.
void Walk(const PdfStructElem& element, const std::function<void(const PdfStructElem&)>& visit)
{
    visit(element);
    for (const auto& child : element.Children) Walk(*child, visit);
}

} // namespace

bool PdfStructureTree::Contains(const PdfStructElem* element) const
{
    bool found = false;
    // Compares addresses, not contents: an equal copy of an element is not found, and null gives
    // false.
    Walk(*root_, [&](const PdfStructElem& e) { found = found || &e == element; });
    return found;
}

bool PdfStructureTree::IsStandardType(const std::string& type)
{
    for (const auto standard : kStandardTypes) {
        if (standard == type) return true;
    }
    return false;
}

PdfStructureTree::Written
PdfStructureTree::Write(PdfObjectRegistry& registry,
                        const std::unordered_map<const PdfPage*, PdfReference>& pageReferences,
                        const std::vector<Annotation>& annotations) const
{
    Written written;
    std::vector<const PdfPage*> taggedPages;
    // Keys count up from 0 in the order pages are first met in the tree, which need not be the
    // page order of the document. A page named only by elements without an MCID gets a key too.
    Walk(*root_, [&](const PdfStructElem& element) {
        if (element.Page && !written.ParentTreeKeys.contains(element.Page)) {
            written.ParentTreeKeys.emplace(element.Page, static_cast<int>(taggedPages.size()));
            taggedPages.push_back(element.Page);
        }
    });

    std::vector<const PdfStructElem*> elements;
    // The root is left out here because its dictionary is written separately; index and order are
    // otherwise those of the walk.
    for (const auto& child : root_->Children) Walk(*child, [&](const PdfStructElem& e) { elements.push_back(&e); });
    // All references exist before the first dictionary is built, so a /P or /K entry can point to
    // an element that is assigned later.
    std::unordered_map<const PdfStructElem*, PdfReference> references;
    references.emplace(root_.get(), registry.Reserve());
    for (const auto* element : elements) references.emplace(element, registry.Reserve());
    std::unordered_map<const PdfStructElem*, const PdfStructElem*> parents;
    Walk(*root_, [&](const PdfStructElem& element) {
        for (const auto& child : element.Children) parents.emplace(child.get(), &element);
    });
    const PdfReference treeRoot = registry.Reserve();

    // Annotations of elements in the tree, each with the parent-tree key that follows the
    // pages' keys, in the order given.
    std::unordered_map<const PdfStructElem*, std::vector<const Annotation*>> held;
    // Holds pointers into the caller's vector, which must stay unchanged until Write returns.
    std::vector<std::pair<int, const Annotation*>> annotationKeys;
    for (const auto& annotation : annotations) {
        // Also skips a null element; such an annotation gets neither a key nor a /StructParent.
        if (!references.contains(annotation.Element)) continue;
        held[annotation.Element].push_back(&annotation);
        // The size grows only for annotations that are kept, so the keys have no gaps: with two
        // tagged pages, the first kept annotation gets 2 and the next 3.
        annotationKeys.emplace_back(static_cast<int>(taggedPages.size() + annotationKeys.size()), &annotation);
    }

    std::vector<std::pair<int, PdfReference>> parentTree;
    for (std::size_t k = 0; k < taggedPages.size(); ++k) {
        const int key = static_cast<int>(k);
        std::vector<const PdfStructElem*> marked;
        // Stays -1 when the page has no marked content, which makes the slot count 0 and the
        // page's array empty.
        int maximum = -1;
        for (const auto* element : elements) {
            if (element->Page == taggedPages[k] && element->Mcid >= 0) {
                marked.push_back(element);
                maximum = std::max(maximum, element->Mcid);
            }
        }
        // Tested before the slots are allocated, so a huge MCID raises an error instead of a huge
        // allocation. The page number in the message is the parent-tree key, not the position in
        // the document.
        if (maximum > kMaxMcid) {
            throw InvalidOperationError("Structure element on page " + std::to_string(key) + " has MCID " +
                                        std::to_string(maximum) + ", which exceeds the maximum supported value (" +
                                        std::to_string(kMaxMcid) + "). This indicates a malformed structure tree.");
        }
        // The index in this array is the MCID. MCIDs 0 and 2 give three slots: element, null,
        // element.
        std::vector<PdfObjectPtr> slots(static_cast<std::size_t>(maximum + 1));
        for (const auto* element : marked) {
            auto& slot = slots[static_cast<std::size_t>(element->Mcid)];
            if (slot) {
                throw InvalidOperationError("Structure element on page " + std::to_string(key) +
                                            " has duplicate MCID " + std::to_string(element->Mcid) +
                                            ". Two structure elements claim the same MCID on the same page.");
            }
            slot = references.at(element);
        }
        // Unused MCIDs need an explicit null object; leaving them out would shift the later
        // elements to the wrong MCID.
        for (auto& slot : slots) {
            if (!slot) slot = PdfNull::Instance();
        }
        parentTree.emplace_back(key, registry.Register(std::make_shared<PdfArray>(std::move(slots))));
    }

    const auto childArray = [&](const PdfStructElem& element) {
        auto kids = std::make_shared<PdfArray>();
        for (const auto& child : element.Children) kids->Add(references.at(child.get()));
        return kids;
    };
    // An element's own kids after its marked content and its children: << /Type /OBJR /Obj
    // /Pg >> per annotation it holds.
    const auto addObjectReferences = [&](const PdfStructElem& element, PdfArray& kids) {
        const auto found = held.find(&element);
        if (found == held.end()) return;
        for (const Annotation* annotation : found->second) {
            auto reference = std::make_shared<PdfDictionary>();
            reference->Set(PdfName::Type(), MakeName("OBJR"));
            reference->Set("Obj", annotation->Object);
            // An annotation whose page is null or has no reference is still listed, only without
            // /Pg.
            if (const auto page = pageReferences.find(annotation->Page); page != pageReferences.end()) {
                reference->Set("Pg", page->second);
            }
            kids.Add(reference);
        }
    };

    // The root is written as Document with a /K array, even an empty one, and its parent is the
    // structure tree root rather than another element.
    auto rootDictionary = std::make_shared<PdfDictionary>();
    rootDictionary->Set(PdfName::Type(), MakeName("StructElem"));
    rootDictionary->Set("S", MakeName("Document"));
    rootDictionary->Set("P", treeRoot);
    auto rootKids = childArray(*root_);
    addObjectReferences(*root_, *rootKids);
    rootDictionary->Set("K", rootKids);
    registry.Assign(references.at(root_.get()), rootDictionary);

    for (const auto* element : elements) {
        auto dictionary = std::make_shared<PdfDictionary>();
        dictionary->Set(PdfName::Type(), MakeName("StructElem"));
        dictionary->Set("S", MakeName(element->StructureType));
        dictionary->Set("P", references.at(parents.at(element)));
        const PdfPage* page = element->Page;
        // An element without a page of its own takes that of the first descendant that has marked
        // content. The test for a null page inside the visitor keeps later matches from replacing
        // it; with no match, /Pg is left out.
        if (!page) {
            Walk(*element, [&](const PdfStructElem& e) {
                if (!page && e.Page && e.Mcid >= 0) page = e.Page;
            });
        }
        if (page) {
            if (const auto found = pageReferences.find(page); found != pageReferences.end()) {
                dictionary->Set("Pg", found->second);
            }
        }
        // Annotations force the array form, as /K must then hold several kinds of kid: a link with
        // MCID 3 and one annotation gets [3 << /Type /OBJR … >>]. Otherwise marked content is a
        // bare integer, children are an array, and an element with neither has no /K.
        if (held.contains(element)) {
            auto kids = std::make_shared<PdfArray>();
            if (element->Mcid >= 0) kids->Add(MakeInteger(element->Mcid));
            for (const auto& child : element->Children) kids->Add(references.at(child.get()));
            addObjectReferences(*element, *kids);
            dictionary->Set("K", kids);
        } else if (element->Mcid >= 0) {
            dictionary->Set("K", MakeInteger(element->Mcid));
        } else if (!element->Children.empty()) {
            dictionary->Set("K", childArray(*element));
        }
        if (element->Alt) dictionary->Set("Alt", PdfLiteralString::FromText(*element->Alt));
        // A blank language counts as not set, so the element inherits the language around it.
        if (element->Lang && !TrimWhiteSpace(*element->Lang).empty()) {
            dictionary->Set("Lang", PdfLiteralString::FromText(TrimWhiteSpace(*element->Lang)));
        }
        const bool scope = element->Scope && !TrimWhiteSpace(*element->Scope).empty();
        // A span of 1 is the PDF default, so only larger values are written; zero and negative
        // values are dropped as well.
        const bool rowSpan = element->RowSpan && *element->RowSpan > 1;
        const bool colSpan = element->ColSpan && *element->ColSpan > 1;
        // The attribute dictionary is made only when it has something to hold besides its owner
        // /O.
        if (scope || rowSpan || colSpan) {
            auto attributes = std::make_shared<PdfDictionary>();
            attributes->Set("O", MakeName("Table"));
            if (scope) attributes->Set("Scope", MakeName(std::string(TrimWhiteSpace(*element->Scope))));
            if (rowSpan) attributes->Set("RowSpan", MakeInteger(*element->RowSpan));
            if (colSpan) attributes->Set("ColSpan", MakeInteger(*element->ColSpan));
            dictionary->Set("A", attributes);
        }
        registry.Assign(references.at(element), dictionary);
    }

    // A number tree needs its keys in ascending order. Pages come first with 0 to n-1 and
    // annotations continue from n, so appending in this order needs no sort.
    auto nums = std::make_shared<PdfArray>();
    for (const auto& [key, reference] : parentTree) {
        nums->Add(MakeInteger(key));
        nums->Add(reference);
    }
    for (const auto& [key, annotation] : annotationKeys) {
        nums->Add(MakeInteger(key));
        // An annotation's key leads straight to its element, while a page's key leads to an array
        // indexed by MCID.
        nums->Add(references.at(annotation->Element));
        // Changes the caller's shared dictionary, so that dictionary has to be serialised after
        // this call for the key to reach the file.
        if (annotation->Dictionary) annotation->Dictionary->Set("StructParent", MakeInteger(key));
    }
    auto parentTreeDictionary = std::make_shared<PdfDictionary>();
    parentTreeDictionary->Set("Nums", nums);
    const PdfReference parentTreeReference = registry.Register(parentTreeDictionary);

    // Keeps the first unknown type in document order for the message. The root's type is checked
    // too, and the structure tree root is assigned only once this has passed.
    std::string unknown;
    Walk(*root_, [&](const PdfStructElem& element) {
        if (unknown.empty() && !IsStandardType(element.StructureType)) unknown = element.StructureType;
    });
    if (!unknown.empty()) {
        throw InvalidOperationError("Structure type '" + unknown + "' is not a standard type and has no role mapping.");
    }

    auto tree = std::make_shared<PdfDictionary>();
    tree->Set(PdfName::Type(), MakeName("StructTreeRoot"));
    tree->Set("K", references.at(root_.get()));
    tree->Set("ParentTree", parentTreeReference);
    // The first free key: two tagged pages and three kept annotations use 0 to 4, so this is 5.
    tree->Set("ParentTreeNextKey", MakeInteger(static_cast<std::int64_t>(taggedPages.size() + annotationKeys.size())));
    registry.Assign(treeRoot, tree);
    written.StructTreeRoot = treeRoot;
    return written;
}

} // namespace vdv::pdf
