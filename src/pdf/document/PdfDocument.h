#pragma once

// The entry point of the PDF writer. A caller creates a document, appends pages, draws each
// page with a PdfCanvas, registers the embedded fonts and images each page uses, and saves
// the document once to a stream:
//
//   PdfDocument document;
//   auto page = document.AddPage();                 // or Pages.push_back(...)
//   PdfCanvas canvas(*page);
//   canvas.BeginText().SetFont(document.GetStandardFont(Standard14::Helvetica), 12) …;
//   canvas.Finish();
//   document.Save(out);
//
// Saving numbers every object, writes the body and ends the file with a classic
// cross-reference table, or with object streams and a cross-reference stream, or as a
// linearized file. A document is used by one thread at a time.

#include "pdf/annotations/PdfLinkAnnotation.h"
#include "pdf/annotations/PdfOutlineEntry.h"
#include "pdf/core/PdfBytes.h"
#include "pdf/document/PdfConformance.h"
#include "pdf/document/PdfDateTimeOffset.h"
#include "pdf/document/PdfDocumentInfo.h"
#include "pdf/document/PdfPage.h"
#include "pdf/document/PdfRectangle.h"
#include "pdf/document/PdfStructureTree.h"
#include "pdf/encryption/PdfEncryptionSettings.h"
#include "pdf/fonts/EmbeddedFontHandle.h"
#include "pdf/fonts/PdfFontResource.h"
#include "pdf/fonts/Standard14.h"
#include "pdf/forms/PdfFormField.h"
#include "pdf/images/PdfImageXObject.h"

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vdv::pdf {

class PdfObjectRegistry;

class PdfDocument {
public:
    PdfDocument() = default;
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // The pages in output order; callers may append to it directly.
    std::vector<PdfPagePtr> Pages;
    PdfDocumentInfo Info;
    PdfRectangle DefaultPageSize = PdfRectangle::A4;
    // Replaces the computed file identifier; the trailer carries /ID only for 16 bytes.
    std::optional<PdfBytes> DocumentId;
    std::optional<std::string> Language; // natural language, for example "de-DE"
    PdfConformance Conformance = PdfConformance::None;
    bool Tagged = false; // a structure tree even without a level that demands one
    bool UseObjectStreams = false;
    bool Linearize = false;
    // The time written to the metadata and mixed into the identifier; now (UTC) when unset.
    std::optional<PdfDateTimeOffset> CreationDate;

    std::vector<PdfOutlineEntry> Outlines;
    std::vector<PdfFormFieldPtr> FormFields;
    PdfStructureTree StructureTree;

    // An ICC profile for the output intent instead of the built-in sRGB profile.
    std::shared_ptr<const PdfBytes> OutputIntentProfile;
    int OutputIntentComponents = 3;
    std::string OutputConditionIdentifier = "sRGB IEC61966-2.1";
    std::optional<std::string> OutputIntentInfo;

    // Tagged output: the option, or a level that demands a structure tree (PDF/A-2a, PDF/UA-1).
    bool IsTagged() const noexcept
    {
        return Tagged || Conformance == PdfConformance::PdfA2A || Conformance == PdfConformance::PdfUA1;
    }

    // Appends a page of DefaultPageSize (or the given size) and returns it.
    PdfPagePtr AddPage();
    PdfPagePtr AddPage(const PdfRectangle& mediaBox);

    // The document's resource for a standard font, "F1", "F2", … in order of first request.
    PdfFontResourcePtr GetStandardFont(Standard14 font);

    // One handle per distinct font file (by SHA-256 of the bytes), named "TT1", "TT2", …;
    // errors of the font readers pass out. Only a font that a page uses is written: one that
    // AddPageFont put on the page and, where a canvas drew the page, that the canvas selected.
    // A font kept for looking glyphs up, or registered but never drawn, costs the file nothing.
    EmbeddedFontHandlePtr EmbedFont(PdfBytes fontData);
    EmbeddedFontHandlePtr EmbedFont(std::shared_ptr<const PdfBytes> fontData);
    const std::vector<EmbeddedFontHandlePtr>& EmbeddedFonts() const noexcept { return embeddedFonts_; }
    // Puts the font into the page's /Font resources; true when it was new for the page.
    bool AddPageFont(const PdfPage& page, const EmbeddedFontHandle& font);
    // Places an image on the page under a resource name (for PdfCanvas::DrawXObject); returns
    // the name.
    std::string AddPageImage(const PdfPage& page, PdfImageXObjectPtr image, std::string name);
    // An ICC-based colour space of the page under a resource name; one stream per distinct
    // profile object.
    void AddPageColorSpace(const PdfPage& page, std::string name, std::shared_ptr<const PdfBytes> profile,
                           int components);
    void AddLink(const PdfPage& page, PdfLinkAnnotation link);

    // Encrypts the saved file with the standard security handler (AES-256).
    void Encrypt(PdfEncryptionSettings settings) { encryption_ = std::move(settings); }

    // Writes the document once. Refuses (with nothing written) a disposed document, a second
    // save, a document without pages, contradictory options, and a conformance level whose
    // conditions the document does not meet: every font embedded; for PDF/A-2a and PDF/UA-1
    // a structure tree, all drawing inside marked content and every MCID of a page's content
    // held by an element of the tree on that page (read back from the bytes for content set
    // with PdfPage::SetContent); a title, a language and alternative text for every Figure for
    // PDF/UA-1; links that print (PDF/A) or sit in Link elements of the tree (PDF/UA-1); for a
    // PDF/A level with Tagged set, a structure tree. An untagged PDF/A file says /Marked false. Errors of the
    // parts it builds (a malformed font) also leave the destination untouched: the first byte
    // is written once every object is built.
    void Save(std::ostream& destination);
    void Dispose() noexcept { disposed_ = true; }

private:
    void CheckBeforeSave() const;
    void CheckConformance() const;
    std::optional<std::string> FirstStandardFontUse() const;

    std::map<Standard14, PdfFontResourcePtr> standardFonts_;
    std::unordered_map<const PdfPage*, std::vector<std::pair<PdfImageXObjectPtr, std::string>>> pageImages_;
    std::vector<EmbeddedFontHandlePtr> embeddedFonts_;
    std::unordered_map<std::string, EmbeddedFontHandlePtr> embeddedFontCache_;
    std::unordered_map<const PdfPage*, std::set<std::string>> pageFonts_;
    std::unordered_map<const PdfPage*, std::vector<PdfLinkAnnotation>> pageLinks_;
    struct IccColorSpace {
        std::string Name;
        std::shared_ptr<const PdfBytes> Profile;
        int Components = 3;
    };
    std::unordered_map<const PdfPage*, std::vector<IccColorSpace>> pageColorSpaces_;
    std::optional<PdfEncryptionSettings> encryption_;
    int standardFontCounter_ = 0;
    int embeddedFontCounter_ = 0;
    bool disposed_ = false;
    bool written_ = false;
};

} // namespace vdv::pdf
