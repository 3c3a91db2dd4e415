/*
 * Fixes which addresses and passwords the login form's rules accept, how an address is normalised,
 * and how a password is derived from address and password together. The derived value changes with
 * the capitals of the address, which is why PasswordsToTry can give more than one candidate.
 */
#include "game/ui/login/login_rules.h"

#include <gmock/gmock.h>

namespace Orvane::Solitaire {
namespace {

using testing::ElementsAre;

TEST(LoginRules, AcceptsAddressesInAnyScript) {
  for (const char* email :
       {"a@b.c", "ann.lee-2_x@mail.my-host.org", "jörg@bücher.de", "ゆき@例え.jp", "e\u0301@b.c", "a@b.c\n"}) {
    EXPECT_TRUE(IsValidEmail(email)) << email;
  }
}

TEST(LoginRules, RefusesWhatIsNoAddress) {
  // One line feed at the very end is accepted above, but two, or one inside the address, are not.
  for (const char* email : {"", "a@b", "@b.c", "a@.c", "a@b.", "a@b..c", "a@b@c.d", "a@b.c-d", "a+tag@b.c", " a@b.c",
                            "a@b.c ", "a\u00a0b@c.d", "a€@b.c", "a\xff@b.c", "a@b.c\n\n", "a\n@b.c"}) {
    EXPECT_FALSE(IsValidEmail(email)) << email;
  }
}

TEST(LoginRules, APasswordIsOneLineOfEightCharacters) {
  // Characters count, not bytes: seven ä take 14 bytes in UTF-8 and are still too short. A final
  // line feed does not count either, so seven digits and a line feed fail.
  for (const char* password : {"12345678", "        ", "ääääääää", "12345678\n"}) {
    EXPECT_TRUE(IsValidPassword(password)) << password;
  }
  for (const char* password : {"", "1234567", "äääääää", "1234567\n", "1234\n5678", "12345678\n\n"}) {
    EXPECT_FALSE(IsValidPassword(password)) << password;
  }
}

TEST(LoginRules, TheDerivedPasswordKeepsItsFormat) {
  // printf 'ann@example.orgcorrect horse' | openssl sha1 -binary | base64
  EXPECT_EQ(ObfuscatePassword("ann@example.org", "correct horse"), "5TWhHW3dRAE2rvFTHy3XIP1fwgY=");
  EXPECT_NE(ObfuscatePassword("Ann@example.org", "correct horse"),
            ObfuscatePassword("ann@example.org", "correct horse"));
  // Each character outside ASCII counts as one question mark, even the emoji with its four bytes.
  EXPECT_EQ(ObfuscatePassword("ä@b.c", "pass€word😀"), ObfuscatePassword("?@b.c", "pass?word?"));
}

TEST(LoginRules, AnAddressIsTakenWithoutRegardToCaseOrBlanks) {
  EXPECT_EQ(NormalEmail(" Ann.Player@Example.ORG\n"), "ann.player@example.org");
  EXPECT_TRUE(IsValidEmail(NormalEmail(" Jörg@Bücher.de ")));
  const std::string derived = ObfuscatePassword("ann.player@example.org", "correct horse");
  // ElementsAre also checks order and number: the normal form comes first, and an address that
  // differs from it only by blanks adds no second candidate.
  EXPECT_THAT(PasswordsToTry("ann.player@example.org", "correct horse"), ElementsAre(derived));
  EXPECT_THAT(PasswordsToTry(" ann.player@example.org\t", "correct horse"), ElementsAre(derived));
  // An account made with capitals before still opens to the address as it was typed then.
  EXPECT_THAT(PasswordsToTry(" Ann.Player@Example.org ", "correct horse"),
              ElementsAre(derived, ObfuscatePassword("Ann.Player@Example.org", "correct horse")));
}

}  // namespace
}  // namespace Orvane::Solitaire
