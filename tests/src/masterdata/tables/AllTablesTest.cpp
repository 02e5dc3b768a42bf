#include <gtest/gtest.h>

#include <string>

#include "src/masterdata/Catalogs.h"
#include "masterdata/framework/MasterDataTables.h"
#include "masterdata/framework/RepositoryFactory.h"
#include "masterdata/framework/RowType.h"

using namespace orvane;

// Every one of the 86 tables has its row type and repository, and the factory creates a repository
// for an entry of each name.
TEST(AllTables, TheFactoryProducesEveryRowTypeAndRepositoryByName) {
    auto catalog = mdtest::Catalog("masterdata", {});
    int made = 0;
    for (std::string_view n : MasterDataTables::Names) {
        const std::string name(n);
        const RowType* rowType = RepositoryFactory::ResolveRowType("orvane", name);
        ASSERT_NE(rowType, nullptr) << name;
        const auto* repositoryType = RepositoryFactory::ResolveRepositoryType("orvane", name);
        ASSERT_NE(repositoryType, nullptr) << name;
        EXPECT_EQ(repositoryType->FullName, "orvane." + name + "Repository");
        RepositoryFactory factory;
        const RowType* created = nullptr;
        auto repository = factory.Create(*catalog, mdtest::Entry(name + ".bytes"), created);
        EXPECT_TRUE(repository) << name;
        EXPECT_EQ(created, rowType) << name;
        made += repository != nullptr;
    }
    EXPECT_EQ(made, 86);
}
