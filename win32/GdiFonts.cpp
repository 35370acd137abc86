#include "win32/GdiFonts.h"

#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "core/FontScale.h"
#include "win32/Handles.h"
#include "win32/Wide.h"

namespace {

struct Strike {
    int height;
    int averageWidth;
};

// Scalable faces for MS Sans Serif: its twin on Windows; under Wine, whose MS Sans Serif files
// hold only the sizes 13, 16 and 20, the sans serif it falls back to (its Tahoma draws small
// sizes wider or narrower than it measures them, so centred and fitted texts would be off).
constexpr const wchar_t* kScalableFaces[] = {L"Microsoft Sans Serif", L"DejaVu Sans"};

HFONT Create(int height, int width, int weight, BYTE charset, const std::wstring& face,
             BYTE precision = OUT_DEFAULT_PRECIS) {
    return CreateFontW(height, width, 0, 0, weight, FALSE, FALSE, FALSE, charset, precision,
                       CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS | DEFAULT_PITCH, face.c_str());
}

struct Realised {
    TEXTMETRICW metrics = {};
    std::wstring face;
};

Realised Realise(HDC dc, HFONT font) {
    Realised realised;
    const ScopedSelect selected(dc, font);
    GetTextMetricsW(dc, &realised.metrics);
    wchar_t face[LF_FACESIZE] = {};
    if (GetTextFaceW(dc, LF_FACESIZE, face) > 0) realised.face.assign(face, wcsnlen(face, LF_FACESIZE));
    return realised;
}

int CALLBACK CollectStrike(const LOGFONTW*, const TEXTMETRICW* metrics, DWORD type, LPARAM context) {
    if (type & RASTER_FONTTYPE) {
        reinterpret_cast<std::vector<Strike>*>(context)->push_back(
            {static_cast<int>(metrics->tmHeight), static_cast<int>(metrics->tmAveCharWidth)});
    }
    return TRUE;
}

// The face's own size nearest to height, the smaller one on a tie; height 0 when it has none.
Strike NearestStrike(HDC dc, const Realised& realised, int height) {
    LOGFONTW query = {};
    query.lfCharSet = realised.metrics.tmCharSet;
    realised.face.copy(query.lfFaceName, LF_FACESIZE - 1);
    std::vector<Strike> strikes;
    EnumFontFamiliesExW(dc, &query, &CollectStrike, reinterpret_cast<LPARAM>(&strikes), 0);
    Strike nearest = {0, 0};
    for (const Strike& strike : strikes) {
        const int distance = std::abs(strike.height - height);
        const int best = std::abs(nearest.height - height);
        if (nearest.height == 0 || distance < best || (distance == best && strike.height < nearest.height)) {
            nearest = strike;
        }
    }
    return nearest;
}

bool Scalable(const Realised& realised) {
    return (realised.metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0;
}

// The raster face's scalable look-alike at the asked height, its natural width; null for none.
HFONT CreateScalableLike(HDC dc, const Realised& raster, const FontRequest& request) {
    const std::wstring face = ScalableFaceLike(dc, raster.metrics.tmCharSet);
    if (face.empty()) return nullptr;
    return Create(request.height, 0, request.weight, raster.metrics.tmCharSet, face, OUT_TT_ONLY_PRECIS);
}

// Proof quality promises that a raster face is not scaled: the nearest size it really has is
// used instead, as long as it is within a tenth of the asked height (so the text grows with the
// display's scale); further off, the face's scalable twin draws at the asked height. Bold too:
// a raster face has no bold strikes, only the system's emboldening, which Wine leaves out at
// some sizes (its 20-pixel one), so bold comes from the twin at every scale. Some systems (Wine) scale a raster face anyway,
// spacing the glyphs for the scaled size while drawing them unscaled; then the nearest real
// size is asked for by name.
void KeepRasterUnscaled(HDC dc, OwnedFont& font, const FontRequest& request) {
    const Realised realised = Realise(dc, font.Get());
    if (Scalable(realised)) return;
    const Strike strike = NearestStrike(dc, realised, request.height);
    if (strike.height == 0) return;
    if (!NearAskedHeight(request.height, strike.height) || request.weight >= FW_BOLD) {
        HFONT scalable = CreateScalableLike(dc, realised, request);
        if (scalable) {
            font.Reset(scalable);
            return;
        }
    }
    const bool unscaled = realised.metrics.tmHeight == strike.height &&
                          realised.metrics.tmAveCharWidth <= strike.averageWidth + 1;  // bold adds one
    if (unscaled) return;
    HFONT nearest = Create(strike.height, 0, request.weight, realised.metrics.tmCharSet, realised.face);
    if (nearest) font.Reset(nearest);
}

}  // namespace

std::wstring ScalableFaceLike(HDC dc, BYTE charset) {
    for (const wchar_t* face : kScalableFaces) {
        OwnedFont font(Create(0, 0, FW_NORMAL, charset, face, OUT_TT_ONLY_PRECIS));
        if (!font) continue;
        const Realised realised = Realise(dc, font.Get());
        if (Scalable(realised) && realised.face == face) return face;
    }
    return {};
}

bool IsScalable(HDC dc, HFONT font) { return Scalable(Realise(dc, font)); }

HFONT CreateProofFont(const FontRequest& request) {
    const std::wstring face = Widen(request.face ? request.face : "");
    // Owned meanwhile: looking for the face's sizes allocates and may throw.
    OwnedFont font(Create(request.height, request.height, request.weight, ANSI_CHARSET, face));
    if (!font) return nullptr;
    WindowDc screen(nullptr);
    if (screen.Get()) KeepRasterUnscaled(screen.Get(), font, request);
    return font.Take();
}

bool FontHasGlyphs(HDC dc, const std::wstring& text) {
    if (text.empty()) return true;
    std::vector<WORD> glyphs(text.size());
    if (GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        return true;  // nothing known: leave the font alone
    }
    return !LacksLetters(std::u16string(text.begin(), text.end()), glyphs, 0xFFFF);
}

LOGFONTW FallbackLike(LOGFONTW description) {
    description.lfCharSet = RUSSIAN_CHARSET;
    description.lfWidth = 0;
    return description;
}

HFONT CreateFallbackLike(HFONT font) {
    LOGFONTW description = {};
    if (!font || GetObjectW(font, sizeof(description), &description) != sizeof(description)) return nullptr;
    const LOGFONTW fallback = FallbackLike(description);
    return CreateFontIndirectW(&fallback);
}
