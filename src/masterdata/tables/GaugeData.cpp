/*
 * Maps a needle position to a gauge zone and computes where each zone's band is drawn. Both treat
 * the bands as nested around the centre, each as wide as its own zone plus all zones inside it.
 */
#include "masterdata/tables/GaugeData.h"

namespace orvane {

int32_t GaugeData::Width(int32_t zone) const {
    const auto* r = Get();
    switch (zone) {
        case 0: return r->Zone0Width();
        case 1: return r->Zone1Width();
        case 2: return r->Zone2Width();
        case 3: return r->Zone3Width();
        default: return 0;
    }
}

std::optional<int32_t> GaugeData::ZoneOf(float x) const {
    float c = 0.0f;
    for (int32_t k = 0; k < ZoneCount; ++k) {
        c += static_cast<float>(Width(k));
        // Half the band's width in needle units. Widths 10, 20, 30 and 40 give limits 51, 153, 306
        // and 510, so x = 100 falls in zone 1.
        const float h = c * GaugeWidth / 100.0f * 0.5f;
        if (-h <= x && x <= h) return k;
    }
    return std::nullopt;
}

float GaugeData::BandInset(int32_t zone, float viewWidth) const {
    int32_t sum = 0;
    for (int32_t k = 0; k <= zone && k < ZoneCount; ++k) sum += Width(k);
    // The space left outside the band is split over both sides: with widths 10 and 20, zone 1 in a
    // view 200 wide gets (100 - 30) * 200 / 100 * 0.5 = 70.
    return static_cast<float>(100 - sum) * viewWidth / 100.0f * 0.5f;
}

}  // namespace orvane
