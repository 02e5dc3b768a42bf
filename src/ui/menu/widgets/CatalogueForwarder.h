#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

class CatalogueList;

// Lets menu objects rebuild a catalogue list (Build) and select its first row (Open) by name.
class CatalogueForwarder : public engine::MonoBehaviour {
public:
    engine::Ref<CatalogueList> List;

    void Rebuild();
    void SelectFirst();

    static void DescribeFields(engine::Fields<CatalogueForwarder>& f);
    static void RegisterMessages(engine::MessageTable<CatalogueForwarder>& m);
};

}  // namespace orvane
