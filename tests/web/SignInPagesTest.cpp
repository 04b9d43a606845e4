// Which addresses are the two sites' sign-in pages: the parsed address, never
// a piece of its text.
#include "core/Addresses.h"
#include "web/SignInPages.h"

#include <gtest/gtest.h>

using namespace corvane;
using web::SignInSite;

namespace {

// Each address is checked against both sites, so an address may match at most the site marked for
// it. The rules are: https only, the host compared as a parsed host, the default port, no user
// info, and the exact path. A fragment is allowed, but the social page takes no query, while the
// web-mail page does.
TEST(SignInPages, OnlyTheSitesOwnPagesMatch)
{
    // The shipped sites.
    ASSERT_EQ(core::socialSite(), QUrl("https://www.social.example/"));
    // These checks pin the shipped addresses, since the table's expectations are written for them.
    ASSERT_EQ(core::webMailSignIn(), QUrl("https://login.webmail.example/login.srf"));
    const struct {
        const char* address;
        bool social;
        bool webMail;
    } cases[] = {
        {"https://www.social.example/", true, false},
        {"https://www.social.example", true, false},
        {"https://WWW.Social.Example/", true, false},
        {"https://www.social.example:443/", true, false},
        {"https://www.social.example/#top", true, false},
        {"https://login.webmail.example/login.srf", false, true},
        {"https://login.webmail.example/login.srf?wa=wsignin1.0&lc=1033", false, true},
        // Look-alikes and addresses that only hold the name.
        {"https://notsocial.example/", false, false},
        {"https://www.notsocial.example/", false, false},
        {"https://evil.example/?r=www.social.example", false, false},
        {"https://evil.example/www.social.example/", false, false},
        {"https://www.social.example.evil.example/", false, false},
        {"https://www.social.example./", false, false},
        {"https://www.s\u043e\u0441ial.example/", false, false}, // Cyrillic letters
        {"https://evil.example/login.srf", false, false},
        {"https://login.webmail.example.evil.example/login.srf", false, false},
        {"https://evil.example/?next=https://login.webmail.example/login.srf", false, false},
        // The right host, but not safe or not the sign-in page.
        {"http://www.social.example/", false, false},
        {"http://login.webmail.example/login.srf", false, false},
        {"https://www.social.example:8443/", false, false},
        {"https://login.webmail.example:444/login.srf", false, false},
        {"https://ann:pw@www.social.example/", false, false},
        {"https://ann@login.webmail.example/login.srf", false, false},
        {"https://www.social.example/?r=1", false, false},
        {"https://www.social.example/profile", false, false},
        {"https://login.webmail.example/", false, false},
        {"https://login.webmail.example/logout.srf?login.srf", false, false},
        {"ftp://www.social.example/", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        // An empty string parses to an empty QUrl, which matches neither site.
        const QUrl address(QString::fromUtf8(c.address));
        EXPECT_EQ(web::SignInPages::isSignInPage(SignInSite::Social, address), c.social) << c.address;
        EXPECT_EQ(web::SignInPages::isSignInPage(SignInSite::WebMail, address), c.webMail) << c.address;
    }
}

TEST(SignInPages, TheOriginAPageScriptReads)
{
    // originOf gives the scheme and host without a trailing slash. The host is lower-cased and the
    // default port 443 dropped, while another port is kept. A non-ASCII host is given in its ACE
    // (punycode) form.
    EXPECT_EQ(web::SignInPages::originOf(QUrl("https://www.social.example/")), "https://www.social.example");
    EXPECT_EQ(web::SignInPages::originOf(QUrl("https://Login.Example:443/login.srf")), "https://login.example");
    EXPECT_EQ(web::SignInPages::originOf(QUrl("https://social.test:8443/")), "https://social.test:8443");
    EXPECT_EQ(web::SignInPages::originOf(QUrl("https://b\u00fccher.example/")), "https://xn--bcher-kva.example");
}

} // namespace
