#include "services/StoreLinks.h"

#include "platform/ProductSettings.h"

namespace lumora {

std::string StoreLinks::Escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken as unsigned so that values from 0x80 up give an index of 8 to 15 below, not
    // a negative one. A space, 0x20, becomes "%20", and a two-byte UTF-8 letter such as C3 A9
    // becomes "%C3%A9".
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    return out;
}

std::string StoreLinks::HomePage() {
#ifdef LUMORA_HOMEPAGE_URL
    return ProductSettings::Get("app.homepage", LUMORA_HOMEPAGE_URL);
#else
    return ProductSettings::Get("app.homepage");
#endif
}

std::string StoreLinks::PageAddress() {
    const std::string page = ProductSettings::Get("store.pageUrl");
    // A configured page is returned as it stands, without escaping.
    if (!page.empty()) return page;
    const std::string host = ProductSettings::Get("store.host");
    const std::string id = ProductSettings::Get("app.packageId");
    if (host.empty() || id.empty()) return "";
    return "https://" + host + "/store/apps/details?id=" + Escape(id);
}

std::string StoreLinks::PublisherSearchAddress() {
    return "market://search?q=pub:" + Escape(ProductSettings::Get("store.publisher"));
}

}  // namespace lumora
