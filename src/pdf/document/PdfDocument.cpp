/*
 * Gathers a document's pages, fonts, images, links and settings, checks that they fit together and
 * writes them as one PDF. The Add and Embed methods only record what a page uses, in maps keyed by
 * the page's address; Save turns these records into numbered objects. Save first runs the checks,
 * which change nothing, then builds the object graph in a registry, and last writes it in one of
 * three layouts: classic, with object streams, or linearized. A document can be saved once, since
 * building the graph also changes the pages.
 */
#include "pdf/document/PdfDocument.h"

#include "pdf/annotations/PdfOutline.h"
#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfBoolean.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfHexString.h"
#include "pdf/core/PdfInteger.h"
#include "pdf/core/PdfLiteralString.h"
#include "pdf/core/PdfStream.h"
#include "pdf/document/SrgbIccProfile.h"
#include "pdf/document/XmpMetadata.h"
#include "pdf/encryption/Crypto.h"
#include "pdf/encryption/Md5.h"
#include "pdf/encryption/StandardSecurityHandler.h"
#include "pdf/io/CrossReferenceBuilder.h"
#include "pdf/io/CrossReferenceStreamBuilder.h"
#include "pdf/io/MemoryOutputStream.h"
#include "pdf/io/PdfObjectRegistry.h"
#include "pdf/io/PdfWriter.h"
#include "pdf/io/linearization/LinearizedSave.h"

#include <algorithm>

namespace vdv::pdf {

PdfPagePtr PdfDocument::AddPage()
{
    return AddPage(DefaultPageSize);
}

// The page is shared with the caller, who can go on filling it until Save reads it.
PdfPagePtr PdfDocument::AddPage(const PdfRectangle& mediaBox)
{
    auto page = std::make_shared<PdfPage>(mediaBox);
    Pages.push_back(page);
    return page;
}

// One resource per standard font for the whole document, so pages that use the same font share its
// name and, in Save, its font object. Names count up in order of first use: F1, F2 and so on.
PdfFontResourcePtr PdfDocument::GetStandardFont(Standard14 font)
{
    if (const auto found = standardFonts_.find(font); found != standardFonts_.end()) return found->second;
    auto resource = std::make_shared<const PdfFontResource>("F" + std::to_string(++standardFontCounter_), font);
    standardFonts_.emplace(font, resource);
    return resource;
}

EmbeddedFontHandlePtr PdfDocument::EmbedFont(PdfBytes fontData)
{
    return EmbedFont(std::make_shared<const PdfBytes>(std::move(fontData)));
}

EmbeddedFontHandlePtr PdfDocument::EmbedFont(std::shared_ptr<const PdfBytes> fontData)
{
    if (!fontData) throw ArgumentNullError("fontData");
    // The key is the hash of the font's bytes, so the same font loaded twice into different
    // buffers gives back the first handle. It has to be computed before fontData is moved into the
    // embedder.
    const std::string key = crypto::Sha256Hex(*fontData);
    if (const auto found = embeddedFontCache_.find(key); found != embeddedFontCache_.end()) return found->second;
    const std::string name = "TT" + std::to_string(++embeddedFontCounter_);
    auto handle =
        std::make_shared<EmbeddedFontHandle>(std::make_shared<TrueTypeFontEmbedder>(std::move(fontData), name));
    embeddedFonts_.push_back(handle);
    embeddedFontCache_.emplace(key, handle);
    return handle;
}

// Returns true when the font is new on this page and false when it was registered there before.
bool PdfDocument::AddPageFont(const PdfPage& page, const EmbeddedFontHandle& font)
{
    return pageFonts_[&page].insert(font.ResourceName()).second;
}

// Records the placement without writing anything. The same image may be recorded on many pages;
// Save recognises it by its address.
std::string PdfDocument::AddPageImage(const PdfPage& page, PdfImageXObjectPtr image, std::string name)
{
    if (!image) throw ArgumentNullError("image");
    pageImages_[&page].emplace_back(std::move(image), name);
    return name;
}

// The profile is held by shared pointer, and Save writes one stream per pointer. Passing the same
// pointer for each use avoids repeated copies in the file.
void PdfDocument::AddPageColorSpace(const PdfPage& page, std::string name, std::shared_ptr<const PdfBytes> profile,
                                    int components)
{
    if (!profile) throw ArgumentNullError("profile");
    pageColorSpaces_[&page].push_back({std::move(name), std::move(profile), components});
}

void PdfDocument::AddLink(const PdfPage& page, PdfLinkAnnotation link)
{
    pageLinks_[&page].push_back(std::move(link));
}

// Runs before Save marks the document as written, so a document refused here can be corrected and
// saved again. Null pages are ruled out early because the conformance checks dereference them.
void PdfDocument::CheckBeforeSave() const
{
    if (disposed_) throw ObjectDisposedError("PdfDocument");
    if (written_) {
        throw InvalidOperationError("This document has already been written; create a new PdfDocument to write again.");
    }
    if (Pages.empty()) throw InvalidOperationError("The document has no pages.");
    for (const auto& page : Pages) {
        if (!page) throw ArgumentNullError("Pages");
    }
    if (UseObjectStreams && encryption_) {
        throw NotSupportedError("UseObjectStreams cannot be combined with Encrypt(). Object-stream encryption is not "
                                "supported. Remove one of these options.");
    }
    // True for the three PDF/A levels. PDF/UA-1 may be encrypted, provided that the permissions
    // allow extraction, which is tested next.
    const bool pdfA = Conformance != PdfConformance::None && Conformance != PdfConformance::PdfUA1;
    if (pdfA && encryption_) {
        throw InvalidOperationError("PDF/A prohibits encryption (ISO 19005-2 \u00A76.1.3). Remove Encrypt() or clear "
                                    "Conformance before calling Save().");
    }
    if (Conformance == PdfConformance::PdfUA1 && encryption_ &&
        !HasPermission(encryption_->Permissions, PdfPermissions::Extract)) {
        throw InvalidOperationError(
            "PDF/UA-1 requires content extraction for assistive technology (ISO 14289-1 \u00A77.16). Add "
            "PdfPermissions.Extract to PdfEncryptionSettings.Permissions before calling Save().");
    }
    if (Linearize && UseObjectStreams) {
        throw NotSupportedError(
            "Linearize cannot be combined with UseObjectStreams. This version of linearization uses "
            "the classic cross-reference table only. Remove one of these options.");
    }
    if (Linearize && encryption_) {
        throw NotSupportedError("Linearize cannot be combined with Encrypt(). Linearization computes byte offsets over "
                                "the cleartext layout. Remove one of these options.");
    }
    CheckConformance();
}

// Returns a clause that fits into the caller's error message, such as "page 3 uses the standard
// font Helvetica", or nothing when no standard font is in use. Pages are counted from 1 for the
// reader.
std::optional<std::string> PdfDocument::FirstStandardFontUse() const
{
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        const auto& uses = Pages[i]->StandardFontUses();
        if (!uses.empty()) {
            return "page " + std::to_string(i + 1) + " uses the standard font " +
                   std::string(PdfFontResource::BaseFontNames[static_cast<std::size_t>(uses.front().second->Font())]);
        }
    }
    // Form fields count even when no page draws with a standard font, since Save passes Helvetica
    // to the form it builds.
    if (!FormFields.empty())
        return "the form fields' default resources name the standard fonts Helvetica and ZapfDingbats";
    return std::nullopt;
}

// Throws at the first rule the document breaks, so the order of the checks decides which message
// the caller sees. Each check reads what Save will later write; a new feature that adds fonts,
// content or annotations needs its rule here too.
void PdfDocument::CheckConformance() const
{
    if (Conformance == PdfConformance::None) return;
    const char* level = Conformance == PdfConformance::PdfUA1   ? "PDF/UA-1"
                        : Conformance == PdfConformance::PdfA2A ? "PDF/A-2a"
                        : Conformance == PdfConformance::PdfA2U ? "PDF/A-2u"
                                                                : "PDF/A-2b";
    if (const auto use = FirstStandardFontUse()) {
        throw InvalidOperationError(std::string(level) +
                                    " requires every font to be embedded (ISO 19005-2 \u00A76.2.11.4, ISO 14289-1 "
                                    "\u00A77.21.4), but " +
                                    *use +
                                    ". Draw text with an embedded font or clear Conformance before calling Save().");
    }
    const bool ua = Conformance == PdfConformance::PdfUA1;
    // PDF/A-2b and PDF/A-2u do not demand tags, but the next check after this one still refuses a
    // Tagged document that has nothing in its tree.
    const bool needsTags = ua || Conformance == PdfConformance::PdfA2A;
    if (needsTags && StructureTree.Root().Children.empty()) {
        throw InvalidOperationError(std::string(level) +
                                    " requires tagged content, but the structure tree is empty. Add structure elements "
                                    "for the content or clear Conformance before calling Save().");
    }
    if (!needsTags && Tagged && StructureTree.Root().Children.empty()) {
        throw InvalidOperationError(std::string(level) +
                                    " with Tagged set marks the file as tagged, but the structure tree is empty. Add "
                                    "structure elements for the content or clear Tagged before calling Save().");
    }
    if (needsTags) {
        // The MCIDs that the tree's elements hold, per page.
        std::unordered_map<const PdfPage*, std::set<int>> held;
        // An explicit stack replaces recursion, so a deep tree cannot exhaust the call stack. The
        // visiting order does not matter, because the result is a set per page.
        std::vector<const PdfStructElem*> walk{&StructureTree.Root()};
        while (!walk.empty()) {
            const PdfStructElem* element = walk.back();
            walk.pop_back();
            // Elements without a page or with a negative Mcid hold no content themselves, as with
            // elements that only group others.
            if (element->Page && element->Mcid >= 0) held[element->Page].insert(element->Mcid);
            for (const auto& child : element->Children) walk.push_back(child.get());
        }
        for (std::size_t i = 0; i < Pages.size(); ++i) {
            const PdfContentMarks marks = Pages[i]->ContentMarks();
            if (marks.Unmarked) {
                throw InvalidOperationError(
                    std::string(level) +
                    " requires all content to be tagged or marked as an artifact (ISO 19005-2 \u00A76.8, ISO 14289-1 "
                    "\u00A77.1), but page " +
                    std::to_string(i + 1) + " paints outside marked content (first with '" + *marks.Unmarked +
                    "'). Draw it between BeginMarkedContent or BeginArtifact and EndMarkedContent, or clear "
                    "Conformance before calling Save().");
            }
            // MCIDs are numbered per page, so they are compared page by page. If the tree holds 0
            // and 1 for a page that marks 0, 1 and 2, the check fails on 2; a page the tree does
            // not mention fails on its first MCID.
            const auto found = held.find(Pages[i].get());
            for (const int mcid : marks.Mcids) {
                if (found != held.end() && found->second.contains(mcid)) continue;
                throw InvalidOperationError(
                    std::string(level) +
                    " requires marked content to belong to the structure tree (ISO 19005-2 \u00A76.8, ISO 14289-1 "
                    "\u00A77.1), but page " +
                    std::to_string(i + 1) + " marks content with MCID " + std::to_string(mcid) +
                    ", which no structure element of that page holds. Add a structure element with that MCID or "
                    "clear Conformance before calling Save().");
            }
        }
    }
    // A Language of nothing but white space counts as missing, matching Save, which would leave
    // /Lang out.
    if (ua && (!Language || TrimWhiteSpace(*Language).empty())) {
        throw InvalidOperationError("PDF/UA-1 requires the natural language of the document (ISO 14289-1 \u00A77.2), "
                                    "but Language is not set. Set Language or clear Conformance before calling "
                                    "Save().");
    }
    if (ua) {
        // A second walk of the tree, for PDF/UA-1 alone. An Alt that holds just white space is
        // refused like an absent one.
        std::vector<const PdfStructElem*> walk{&StructureTree.Root()};
        while (!walk.empty()) {
            const PdfStructElem* element = walk.back();
            walk.pop_back();
            if (element->StructureType == "Figure" && (!element->Alt || TrimWhiteSpace(*element->Alt).empty())) {
                throw InvalidOperationError(
                    "PDF/UA-1 requires alternative text for every figure (ISO 14289-1 \u00A77.3), but a Figure "
                    "element has no Alt. Set PdfStructElem.Alt or clear Conformance before calling Save().");
            }
            for (const auto& child : element->Children) walk.push_back(child.get());
        }
    }
    if (ua && (!Info.Title || TrimWhiteSpace(*Info.Title).empty())) {
        throw InvalidOperationError("PDF/UA-1 requires a document title (ISO 14289-1 \u00A77.1), but Info.Title is "
                                    "not set. Set Info.Title or clear Conformance before calling Save().");
    }
    // Looks at links whose page is in Pages; links recorded for a page outside that list are not
    // written and so not checked.
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        const auto links = pageLinks_.find(Pages[i].get());
        if (links == pageLinks_.end()) continue;
        for (std::size_t j = 0; j < links->second.size(); ++j) {
            const PdfLinkAnnotation& link = links->second[j];
            const std::string which = "link " + std::to_string(j + 1) + " on page " + std::to_string(i + 1);
            // One of these four flags is enough to count as hidden, even together with Print. In
            // the PDF/A message "is hidden" then takes precedence over the missing Print flag.
            const bool hidden =
                HasAnyFlag(link.Flags, PdfAnnotationFlags::Invisible | PdfAnnotationFlags::Hidden |
                                           PdfAnnotationFlags::NoView | PdfAnnotationFlags::ToggleNoView);
            if (!ua && (!HasAnyFlag(link.Flags, PdfAnnotationFlags::Print) || hidden)) {
                throw InvalidOperationError(
                    std::string(level) +
                    " requires every annotation to print and show (ISO 19005-2 \u00A76.3.2), but " + which +
                    (hidden ? " is hidden" : " lacks the Print flag") +
                    ". Set PdfLinkAnnotation.Flags to PdfAnnotationFlags::Print or clear Conformance before calling "
                    "Save().");
            }
            // Three conditions: the link names an element, that element has the type Link, and it
            // belongs to this document's tree. An element created but not added to the tree fails
            // the last one.
            if (ua && (!link.StructElement || link.StructElement->StructureType != "Link" ||
                       !StructureTree.Contains(link.StructElement))) {
                throw InvalidOperationError(
                    "PDF/UA-1 requires every link to be in a Link element of the structure tree (ISO 14289-1 "
                    "\u00A77.18.5), but " +
                    which +
                    " is not. Set PdfLinkAnnotation.StructElement to a Link element of StructureTree or clear "
                    "Conformance before calling Save().");
            }
        }
    }
}

namespace {

// Registers two objects, the colour profile and the intent that refers to it. The profile comes
// first because the intent needs its reference.
PdfReference BuildOutputIntent(const PdfDocument& document, PdfObjectRegistry& registry)
{
    const PdfBytes& profile = document.OutputIntentProfile ? *document.OutputIntentProfile : SrgbIccProfile::Bytes();
    // The count must match the profile: the built-in sRGB profile has 3 components, while a
    // profile set by the caller relies on OutputIntentComponents.
    const int components = document.OutputIntentProfile ? document.OutputIntentComponents : 3;
    auto stream = std::make_shared<PdfStream>(profile);
    stream->Dictionary().Set(PdfName::N(), MakeInteger(components));
    const PdfReference profileReference = registry.Register(stream);
    auto intent = std::make_shared<PdfDictionary>();
    intent->Set(PdfName::Type(), MakeName("OutputIntent"));
    intent->Set("S", MakeName("GTS_PDFA1"));
    intent->Set("OutputConditionIdentifier", PdfLiteralString::FromLatin1(document.OutputConditionIdentifier));
    // Without an info text of its own, the intent repeats the condition identifier.
    intent->Set(PdfName::Info(),
                PdfLiteralString::FromLatin1(document.OutputIntentInfo ? *document.OutputIntentInfo
                                                                       : document.OutputConditionIdentifier));
    intent->Set("DestOutputProfile", profileReference);
    return registry.Register(intent);
}

// Hashes title, producer, page count and time stamp, joined as in
// "Report|Producer|3|1700000000000", into 16 bytes. The same four values give the same identifier,
// so output with a fixed CreationDate stays repeatable; page content has no influence.
PdfBytes ComputeFileIdentifier(const PdfDocument& document, const PdfDateTimeOffset& timestamp)
{
    const std::string seed = document.Info.Title.value_or("") + "|" +
                             document.Info.Producer.value_or(std::string(kDefaultProducer)) + "|" +
                             std::to_string(document.Pages.size()) + "|" + std::to_string(timestamp.UnixMilliseconds());
    const auto digest = Md5::HashData(PdfByteSpan(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()));
    return PdfBytes(digest.begin(), digest.end());
}

// Describes AES-256 encryption with the standard handler. The name StdCF ties the parts together:
// StmF and StrF select for streams and strings the filter that CF defines under that key, so the
// three must be changed as one.
PdfDictionaryPtr BuildEncryptionDictionary(const StandardSecurityHandler& handler, bool encryptMetadata)
{
    auto stdCf = std::make_shared<PdfDictionary>();
    stdCf->Set("CFM", MakeName("AESV3"));
    stdCf->Set("AuthEvent", MakeName("DocOpen"));
    auto cf = std::make_shared<PdfDictionary>();
    cf->Set("StdCF", stdCf);
    auto dictionary = std::make_shared<PdfDictionary>();
    dictionary->Set(PdfName::Filter(), MakeName("Standard"));
    dictionary->Set("V", MakeInteger(5));
    dictionary->Set("R", MakeInteger(6));
    dictionary->Set(PdfName::Length(), MakeInteger(256));
    dictionary->Set("CF", cf);
    dictionary->Set("StmF", MakeName("StdCF"));
    dictionary->Set("StrF", MakeName("StdCF"));
    dictionary->Set("O", std::make_shared<PdfHexString>(handler.O()));
    dictionary->Set("U", std::make_shared<PdfHexString>(handler.U()));
    dictionary->Set("OE", std::make_shared<PdfHexString>(handler.OE()));
    dictionary->Set("UE", std::make_shared<PdfHexString>(handler.UE()));
    dictionary->Set("P", MakeInteger(handler.P()));
    dictionary->Set("Perms", std::make_shared<PdfHexString>(handler.Perms()));
    dictionary->Set("EncryptMetadata", encryptMetadata ? PdfBoolean::True() : PdfBoolean::False());
    return dictionary;
}

} // namespace

// Works in three phases: reserve numbers, build and assign objects, write. Numbers come first
// because objects refer to each other in circles, such as a page and the page tree. Page
// dictionaries and the catalog are assigned late, after the parts they point to have been
// collected.
void PdfDocument::Save(std::ostream& destination)
{
    CheckBeforeSave();
    // Set before the building starts, so a save that fails halfway also uses up the document. By
    // then pages may already carry added resources and annotations, and a second run would add the
    // annotations again.
    written_ = true;

    // The linearized layout is produced separately at the end, so what this writer emits in that
    // case, the header lines, is thrown away.
    DiscardingOutputStream scratch;
    PdfWriter writer(Linearize ? static_cast<std::ostream&>(scratch) : destination, 0);
    CrossReferenceBuilder xref;
    PdfObjectRegistry registry;

    const std::size_t n = Pages.size();
    std::vector<PdfReference> contentReferences;
    std::vector<PdfReference> pageReferences;
    for (std::size_t i = 0; i < n; ++i) contentReferences.push_back(registry.Reserve());
    for (std::size_t i = 0; i < n; ++i) pageReferences.push_back(registry.Reserve());
    const PdfReference pagesReference = registry.Reserve();
    const PdfReference infoReference = registry.Reserve();
    const PdfReference catalogReference = registry.Reserve();

    for (std::size_t i = 0; i < n; ++i) {
        const auto& content = Pages[i]->Content();
        // A page without content still gets a stream, an empty one, so the page dictionary has an
        // object to refer to.
        registry.Assign(contentReferences[i], std::make_shared<PdfStream>(content ? *content : PdfBytes{}));
    }

    // Keyed by the image's address: an image placed on five pages is written once, and the five
    // pages refer to the same object, each under the name recorded for it.
    std::unordered_map<const PdfImageXObject*, PdfReference> imageReferences;
    for (const auto& page : Pages) {
        const auto placed = pageImages_.find(page.get());
        if (placed == pageImages_.end()) continue;
        for (const auto& [image, name] : placed->second) {
            auto found = imageReferences.find(image.get());
            if (found == imageReferences.end()) {
                // Stays empty when the image has no soft mask. Mask and globals get their numbers
                // before the image does, because ToStream needs both references.
                PdfReference softMask;
                if (image->SoftMask) {
                    softMask = registry.Reserve();
                    auto& mask = image->SoftMask->Dictionary();
                    mask.Set(PdfName::Type(), PdfName::XObject());
                    mask.Set(PdfName::Subtype(), MakeName("Image"));
                    // The mask is declared with the width and height of its image, so its samples
                    // must have those dimensions.
                    mask.Set("Width", MakeInteger(image->Width()));
                    mask.Set("Height", MakeInteger(image->Height()));
                    mask.Set(PdfName::ColorSpace(), MakeName("DeviceGray"));
                    mask.Set("BitsPerComponent", MakeInteger(image->SoftMaskBitsPerComponent));
                    registry.Assign(softMask, image->SoftMask);
                }
                PdfReference globals;
                if (image->Jbig2Globals) {
                    globals = registry.Reserve();
                    registry.Assign(globals, std::make_shared<PdfStream>(*image->Jbig2Globals));
                }
                const PdfReference reference = registry.Reserve();
                registry.Assign(reference, image->ToStream(softMask, globals));
                found = imageReferences.emplace(image.get(), reference).first;
            }
            page->XObjects().Set(name, found->second);
        }
    }

    // Keyed by the address of the profile bytes, not by their content. The first use found also
    // fixes the component count for the shared stream.
    std::unordered_map<const PdfBytes*, PdfReference> profileReferences;
    for (const auto& page : Pages) {
        const auto spaces = pageColorSpaces_.find(page.get());
        if (spaces == pageColorSpaces_.end()) continue;
        for (const auto& space : spaces->second) {
            auto found = profileReferences.find(space.Profile.get());
            if (found == profileReferences.end()) {
                auto stream = std::make_shared<PdfStream>(*space.Profile);
                stream->Dictionary().Set(PdfName::N(), MakeInteger(space.Components));
                // The colour space for readers that do not use the profile: 1 component gives
                // gray, 4 give CMYK and other counts give RGB.
                stream->Dictionary().Set("Alternate", MakeName(space.Components == 1   ? "DeviceGray"
                                                               : space.Components == 4 ? "DeviceCMYK"
                                                                                       : "DeviceRGB"));
                found = profileReferences.emplace(space.Profile.get(), registry.Register(stream)).first;
            }
            page->ColorSpaces().Set(space.Name, std::make_shared<PdfArray>(std::initializer_list<PdfObjectPtr>{
                                                    MakeName("ICCBased"), found->second}));
            page->UsesColorSpaces = true;
        }
    }

    // Shares one font dictionary among the pages that use the same resource. The name belongs to
    // the page's own font list, so it is set for each page.
    std::unordered_map<const PdfFontResource*, PdfReference> fontReferences;
    for (const auto& page : Pages) {
        for (const auto& [name, resource] : page->StandardFontUses()) {
            auto found = fontReferences.find(resource.get());
            if (found == fontReferences.end()) {
                found = fontReferences.emplace(resource.get(), registry.Register(resource->ToFontDictionary())).first;
            }
            page->Fonts().Set(name, found->second);
        }
    }

    // A page lists an embedded font registered on it, unless its canvas drew the page without
    // ever selecting that font; a font that no page lists is not written.
    const auto lists = [&](const PdfPage& page, const std::string& name) {
        const auto fonts = pageFonts_.find(&page);
        if (fonts == pageFonts_.end() || !fonts->second.contains(name)) return false;
        const auto& selected = page.SelectedEmbeddedFonts();
        // Without a record of selected fonts, registration on the page is enough.
        return !selected || selected->contains(name);
    };
    for (const auto& handle : embeddedFonts_) {
        const bool onAPage = std::any_of(Pages.begin(), Pages.end(),
                                         [&](const PdfPagePtr& page) { return lists(*page, handle->ResourceName()); });
        if (!onAPage) continue;
        auto& embedder = handle->Embedder();
        // The five objects form a chain in which each builder takes the references made before it:
        // font file, descriptor, CID font, ToUnicode map, Type 0 font. Pages refer to the last
        // one, which leads to the others.
        PdfReference numbers[5];
        for (auto& number : numbers) number = registry.Reserve();
        registry.Assign(numbers[0], embedder.BuildFontFileStream());
        registry.Assign(numbers[1], embedder.BuildFontDescriptor(numbers[0]));
        registry.Assign(numbers[2], embedder.BuildCidFont(numbers[1]));
        registry.Assign(numbers[3], embedder.BuildToUnicodeStream());
        registry.Assign(numbers[4], embedder.BuildType0Font(numbers[2], numbers[3]));
        for (const auto& page : Pages) {
            if (lists(*page, handle->ResourceName())) page->Fonts().Set(handle->ResourceName(), numbers[4]);
        }
    }

    // Links, structure tree, form fields and outlines use this map to turn a page pointer into its
    // reference.
    std::unordered_map<const PdfPage*, PdfReference> pageMap;
    for (std::size_t i = 0; i < n; ++i) pageMap.emplace(Pages[i].get(), pageReferences[i]);
    std::vector<PdfStructureTree::Annotation> taggedAnnotations;
    for (const auto& page : Pages) {
        const auto links = pageLinks_.find(page.get());
        if (links == pageLinks_.end()) continue;
        for (const auto& link : links->second) {
            PdfReference target;
            if (link.DestinationPage) {
                // A destination page that is not in Pages leaves the target empty, and
                // BuildDictionary is called with that empty reference.
                if (const auto found = pageMap.find(link.DestinationPage); found != pageMap.end())
                    target = found->second;
            }
            auto dictionary = link.BuildDictionary(target);
            const PdfReference reference = registry.Register(dictionary);
            page->Annots().Add(reference);
            page->HasAnnotations = true;
            // Links in the structure tree are gathered here and handed over together, since the
            // tree can name an annotation only once it has a reference.
            if (link.StructElement)
                taggedAnnotations.push_back({link.StructElement, reference, dictionary, page.get()});
        }
    }

    PdfReference structTreeRoot;
    if (IsTagged()) {
        const auto tree = StructureTree.Write(registry, pageMap, taggedAnnotations);
        structTreeRoot = tree.StructTreeRoot;
        // The keys that connect a page with the structure tree must be stored before the page
        // dictionaries are built below.
        for (const auto& page : Pages) {
            if (const auto key = tree.ParentTreeKeys.find(page.get()); key != tree.ParentTreeKeys.end()) {
                page->StructParents = key->second;
            }
        }
    }

    PdfDictionaryPtr acroForm;
    if (!FormFields.empty()) {
        // GetStandardFont may add Helvetica to the document here, after the standard fonts of the
        // pages were registered; the form is given the resource directly.
        acroForm = PdfFormField::BuildAcroForm(FormFields, registry, pageMap, GetStandardFont(Standard14::Helvetica));
    }

    const bool tabOrder = Conformance == PdfConformance::PdfUA1;
    // Built only now because fonts, images, colour spaces, annotations and structure keys have
    // been added to the pages in the steps above. Something added to a page after this loop could
    // miss its dictionary.
    for (std::size_t i = 0; i < n; ++i) {
        registry.Assign(pageReferences[i],
                        PdfPage::BuildDictionary(*Pages[i], pagesReference, contentReferences[i], tabOrder));
    }

    auto kids = std::make_shared<PdfArray>();
    // The order of the kids is the order of Pages, and so the reading order of the file.
    for (const auto& reference : pageReferences) kids->Add(reference);
    auto pageTree = std::make_shared<PdfDictionary>();
    pageTree->Set(PdfName::Type(), PdfName::Pages());
    pageTree->Set(PdfName::Kids(), kids);
    pageTree->Set(PdfName::Count(), MakeInteger(static_cast<std::int64_t>(n)));
    registry.Assign(pagesReference, pageTree);

    auto info = std::make_shared<PdfDictionary>();
    const auto setInfo = [&](const char* key, const std::optional<std::string>& text) {
        // An unset field is left out of the dictionary instead of being written as an empty
        // string.
        if (text) info->Set(key, PdfLiteralString::FromText(*text));
    };
    setInfo("Title", Info.Title);
    setInfo("Author", Info.Author);
    setInfo("Subject", Info.Subject);
    setInfo("Keywords", Info.Keywords);
    setInfo("Creator", Info.Creator);
    setInfo("Producer", Info.Producer);
    registry.Assign(infoReference, info);

    // Read once and used for both the metadata and the file identifier, so that the two agree;
    // asking the clock twice could give different times.
    const PdfDateTimeOffset timestamp = CreationDate ? *CreationDate : PdfDateTimeOffset::UtcNow();
    auto metadata = std::make_shared<UncompressedPdfStream>(XmpMetadata::Build(Info, Conformance, timestamp, Language));
    metadata->Dictionary().Set(PdfName::Type(), MakeName("Metadata"));
    metadata->Dictionary().Set(PdfName::Subtype(), MakeName("XML"));
    const PdfReference metadataReference = registry.Register(metadata);

    PdfReference outputIntent;
    // Added for PDF/UA-1 as well as for the PDF/A levels.
    if (Conformance != PdfConformance::None) outputIntent = BuildOutputIntent(*this, registry);

    // An identifier set by the caller is taken as it is, with no check of its length.
    const PdfBytes id = DocumentId ? *DocumentId : ComputeFileIdentifier(*this, timestamp);

    std::unique_ptr<StandardSecurityHandler> handler;
    PdfReference encryptReference;
    if (encryption_) {
        handler = std::make_unique<StandardSecurityHandler>(*encryption_);
        // The dictionary is built from the handler that also encrypts the body. A second handler
        // could hold different key values, and the file would not open.
        encryptReference = registry.Register(BuildEncryptionDictionary(*handler, encryption_->EncryptMetadata));
        // Objects ask the writer for its encryptor at the moment they are written, as PdfStream
        // does in WriteBody, so setting it here covers the whole body.
        writer.SetEncryptor(handler.get());
    }

    PdfReference outlines;
    if (!Outlines.empty()) outlines = PdfOutline(Outlines).Build(registry, pageMap);

    auto catalog = std::make_shared<PdfDictionary>();
    catalog->Set(PdfName::Type(), PdfName::Catalog());
    catalog->Set(PdfName::Pages(), pagesReference);
    catalog->Set("Metadata", metadataReference);
    if (outlines) {
        catalog->Set("Outlines", outlines);
        // Asks the reader to open with the outline panel visible.
        catalog->Set("PageMode", MakeName("UseOutlines"));
    }
    // A conformance level always states whether the file is tagged; only a file with a
    // structure tree says it is.
    if (IsTagged() || Conformance != PdfConformance::None) {
        auto markInfo = std::make_shared<PdfDictionary>();
        markInfo->Set("Marked", IsTagged() ? PdfBoolean::True() : PdfBoolean::False());
        catalog->Set("MarkInfo", markInfo);
    }
    if (structTreeRoot) catalog->Set("StructTreeRoot", structTreeRoot);
    if (acroForm) catalog->Set("AcroForm", acroForm);
    if (outputIntent) {
        catalog->Set("OutputIntents", std::make_shared<PdfArray>(std::initializer_list<PdfObjectPtr>{outputIntent}));
    }
    if (Language && !TrimWhiteSpace(*Language).empty()) {
        // Trimmed first, so " en-US " is stored as "en-US".
        catalog->Set("Lang", PdfLiteralString::FromText(TrimWhiteSpace(*Language)));
    }
    if (Conformance == PdfConformance::PdfUA1) {
        auto preferences = std::make_shared<PdfDictionary>();
        // Makes the reader show the document title in place of the file name; the checks have made
        // sure that a title exists.
        preferences->Set("DisplayDocTitle", PdfBoolean::True());
        catalog->Set("ViewerPreferences", preferences);
    }
    // The catalog comes last because it points to the parts built above, several of them optional.
    registry.Assign(catalogReference, catalog);

    // Every object is built: what could fail on the document's content (a malformed font, a
    // bad resource name) has failed by now, before the first byte reaches the destination.
    writer.WriteAscii(Conformance == PdfConformance::None ? "%PDF-2.0\n" : "%PDF-1.7\n");
    // Bytes above 127 in a comment near the start tell transfer tools to treat the file as binary.
    const std::uint8_t binaryMarker[] = {'%', 0xE2, 0xE3, 0xCF, 0xD3, '\n'};
    writer.Write(binaryMarker);

    if (UseObjectStreams) {
        // The two extra objects of this layout take the numbers after the registered ones: with a
        // count of 20 they are 21 and 22, and the second is passed on to rows.Write. Nothing may
        // be registered after the count is read.
        const std::int32_t count = registry.Count();
        auto rows = registry.WriteWithObjectStreams(writer, count + 1, count + 2);
        rows.Write(writer, count + 2, catalogReference, infoReference, id);
        destination.flush();
        return;
    }
    // Encryption plays no part here or in the object-stream layout, as CheckBeforeSave has refused
    // both combinations.
    if (Linearize) {
        LinearizedSave::Input input;
        input.Catalog = catalogReference;
        input.PageTree = pagesReference;
        input.Pages = pageReferences;
        input.Contents = contentReferences;
        input.Info = infoReference;
        input.Metadata = metadataReference;
        input.Outlines = outlines;
        input.FileIdentifier = id;
        // Must follow the same rule as the header line written above, since that one went to the
        // discarded stream.
        input.HeaderVersion = Conformance == PdfConformance::None ? "2.0" : "1.7";
        // The finished file is held in memory before it goes to the destination in one write.
        const PdfBytes file = LinearizedSave::Write(registry, input);
        destination.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        destination.flush();
        return;
    }
    // Stays empty without encryption. Otherwise it is called with an object's number and may
    // return an action that undoes what it did.
    ObjectHook hook;
    if (handler) {
        const std::int32_t encryptNumber = encryptReference->Number();
        // The metadata stream stays readable when EncryptMetadata is off; otherwise -1 stands in,
        // which matches no object number.
        const std::int32_t metadataNumber = encryption_->EncryptMetadata ? -1 : metadataReference->Number();
        IPdfEncryptor* active = handler.get();
        hook = [&writer, encryptNumber, metadataNumber, active](std::int32_t number) -> std::function<void()> {
            if (number != encryptNumber && number != metadataNumber) return {};
            // The encryption dictionary has to be in clear, because a reader needs it to derive
            // the key. The returned action turns encryption on again for the objects that follow.
            writer.SetEncryptor(nullptr);
            return [&writer, active] { writer.SetEncryptor(active); };
        };
    }
    registry.WriteAll(writer, xref, hook);
    // The cross-reference data and trailer, which hold the file identifier, are not encrypted.
    writer.SetEncryptor(nullptr);
    xref.Write(writer, catalogReference, infoReference, id, encryptReference, 0);
    destination.flush();
}

} // namespace vdv::pdf
