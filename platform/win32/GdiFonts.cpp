#include "platform/win32/GdiFonts.h"

#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/win32/Handles.h"
#include "platform/win32/Wide.h"

namespace {

struct Strike {
    int height;
    int averageWidth;
};

HFONT Create(int height, int width, int weight, const std::wstring& face) {
    return CreateFontW(height, width, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS | DEFAULT_PITCH, face.c_str());
}

int CALLBACK CollectStrike(const LOGFONTW*, const TEXTMETRICW* metrics, DWORD type, LPARAM context) {
    if (type & RASTER_FONTTYPE) {
        reinterpret_cast<std::vector<Strike>*>(context)->push_back(
            {static_cast<int>(metrics->tmHeight), static_cast<int>(metrics->tmAveCharWidth)});
    }
    return TRUE;
}

struct Realised {
    TEXTMETRICW metrics = {};
    std::wstring face;
};

Realised Realise(HDC dc, HFONT font) {
    Realised realised;
    HGDIOBJ original = SelectObject(dc, font);
    GetTextMetricsW(dc, &realised.metrics);
    wchar_t face[LF_FACESIZE] = {};
    if (GetTextFaceW(dc, LF_FACESIZE, face) > 0) realised.face.assign(face, wcsnlen(face, LF_FACESIZE));
    SelectObject(dc, original);
    return realised;
}

// The face's own size nearest to height, the smaller one on a tie; height 0 when it has none.
Strike NearestStrike(HDC dc, const std::wstring& face, int height) {
    LOGFONTW query = {};
    query.lfCharSet = ANSI_CHARSET;
    face.copy(query.lfFaceName, LF_FACESIZE - 1);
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

}  // namespace

// Proof quality promises that a raster face is not scaled: the nearest size it really has is
// used instead. Some systems (Wine) scale it anyway, spacing the glyphs for the scaled size
// while drawing them unscaled; then the nearest real size is asked for by name.
HFONT CreateProofFont(const FontRequest& request) {
    const std::wstring face = Widen(request.face ? request.face : "");
    HFONT font = Create(request.height, request.height, request.weight, face);
    if (!font) return nullptr;
    WindowDc screen(nullptr);
    if (!screen.Get()) return font;
    const Realised realised = Realise(screen.Get(), font);
    if (realised.metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) return font;
    const Strike strike = NearestStrike(screen.Get(), realised.face, request.height);
    if (strike.height == 0) return font;
    const bool unscaled = realised.metrics.tmHeight == strike.height &&
                          realised.metrics.tmAveCharWidth <= strike.averageWidth + 1;  // bold adds one
    if (unscaled) return font;
    HFONT nearest = Create(strike.height, 0, request.weight, realised.face);
    if (!nearest) return font;
    DeleteObject(font);
    return nearest;
}
