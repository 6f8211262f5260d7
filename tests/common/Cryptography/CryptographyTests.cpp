/*
 * Checks the SHA-256 helper against known digests and the random string generator for its length,
 * its character set and its refusal of bad arguments.
 */
#include "Cryptography/Encryption.h"
#include "Cryptography/RandomStringGenerator.h"
#include "system/Exceptions.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace Kavo::Cryptography;

namespace {

// Digests are expected as lowercase hex. The longest input has 56 bytes, which with padding and
// length no longer fits one 64-byte block, so the hash must run over a second one.
TEST(EncryptionTest, Sha256KnownVectors) {
    struct Case {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Encryption::GenerateSHA256Hash(c.input), c.digest);
    }
}

TEST(RandomStringGeneratorTest, DrawsOnlyFromTheSet) {
    EXPECT_EQ(RandomStringGenerator::Generate(1, "A"), "A");
    const std::string set = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    std::set<char> seen;
    for (int i = 0; i < 50; ++i) {
        std::string nonce = RandomStringGenerator::Generate(32, set);
        ASSERT_EQ(nonce.size(), 32u);
        for (char c : nonce) {
            ASSERT_NE(set.find(c), std::string::npos);
            seen.insert(c);
        }
    }
    // The 1600 characters drawn from a set of 64 give about 25 of each on average. More than 40
    // different ones is easily met by an even draw but not by one stuck on part of the set.
    EXPECT_GT(seen.size(), 40u);
}

TEST(RandomStringGeneratorTest, RefusesBadArguments) {
    // Zero is refused like a negative length, instead of giving an empty string.
    for (int length : {0, -3}) {
        try {
            RandomStringGenerator::Generate(length, "abc");
            ADD_FAILURE();
        } catch (const sys::InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), "Expected nonce to have positive length");
        }
    }
    // An empty set would never keep a byte.
    EXPECT_THROW(RandomStringGenerator::Generate(4, ""), sys::ArgumentException);
}

} // namespace
