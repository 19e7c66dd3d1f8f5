/*
 * Checks that the icon registry maps exact icon names to resource URLs and answers an unknown
 * name, a path or a name with its extension with an empty URL instead of a guess.
 */
#include "platform/IconRegistry.h"

#include <gtest/gtest.h>

namespace {

TEST(IconRegistryTest, KnownNamesGiveTheirIconAndEverythingElseGivesNothing) {
    zv::IconRegistry registry;
    EXPECT_EQ(registry.source(QStringLiteral("star.fill")), QUrl(QStringLiteral("qrc:/zvc/icons/star.fill.svg")));
    EXPECT_TRUE(registry.has(QStringLiteral("person.2")));
    for (const char* unknown : {"star", "../icons/star.fill", "star.fill.svg", "", "/etc/passwd"})
        EXPECT_TRUE(registry.source(QString::fromLatin1(unknown)).isEmpty()) << unknown;
    EXPECT_EQ(registry.names(), (QStringList{QStringLiteral("person.2"), QStringLiteral("star.fill")}));
}

}  // namespace
