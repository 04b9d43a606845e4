/*
 * Writes secrets with KeychainSecretStore under a fresh key and reads each one back, the empty
 * secret included. It runs only where the test environment variable marks a secret service as
 * available.
 */
#include "platform/desktop/SecretStore.h"

#include <QUuid>
#include <gtest/gtest.h>

using corvane::platform::KeychainSecretStore;
using Status = corvane::platform::SecretStore::Status;

namespace {

TEST(KeychainSecretStore, KeepsWhatIsWrittenUnderItsKey)
{
    if (qEnvironmentVariableIsEmpty("CORVANE_TEST_SECRET_SERVICE"))
        GTEST_SKIP() << "needs the secret service of scripts/test.sh";
    KeychainSecretStore store;
    // A random UUID keeps each run's key apart from entries left by earlier runs.
    const QString key = "test-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "/MySpaceP";
    QString secret = "left over";
    EXPECT_EQ(store.read(key, secret), Status::NotFound);
    // A miss also empties the output, which held "left over".
    EXPECT_EQ(secret, "");

    struct Case {
        QString written;
    } cases[] = {{"first secret"}, {" with blanks "}, {"ünïcødé €"}, {""}};
    for (const auto& c : cases) {
        ASSERT_EQ(store.write(key, c.written), Status::Ok) << c.written.toStdString();
        EXPECT_EQ(store.read(key, secret), Status::Ok);
        EXPECT_EQ(secret, c.written) << "the last write wins";
    }
    QString other;
    EXPECT_EQ(store.read(key + "x", other), Status::NotFound) << "keys are exact";
}

} // namespace
