#pragma once
#include <string>

namespace lumora {

// Addresses of the app store, built from the product settings. Names and ids are
// percent-escaped so that no setting can change what the address points at.
class StoreLinks {
public:
    // RFC 3986 percent-escaping of everything but the unreserved characters.
    static std::string Escape(const std::string& text);
    // The game's store page: "store.pageUrl" when set, else
    // "https://" + "store.host" + "/store/apps/details?id=" + escaped "app.packageId".
    static std::string PageAddress();
    // "market://search?q=pub:" followed by the escaped "store.publisher".
    static std::string PublisherSearchAddress();
    // The game's own web page: "app.homepage" when set (even to nothing), else the page the
    // build names (-DLUMORA_HOMEPAGE); empty when there is none.
    static std::string HomePage();
};

}  // namespace lumora
