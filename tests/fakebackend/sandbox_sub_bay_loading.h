#pragma once

// Sub-bay loading in the sandbox: the shipment each sub-bay feeds without reading, the check of a unit read
// (as sequence loading's), a loading of read units, and a loading by bay that fills the sequence from its
// cargo line and leaves the named sub-bays feeding its shipment. A sub-bay feeding another shipment refuses
// a loading by bay with the structured error; two pairs answer the quantity taken from each sub-bay. Not
// thread-safe: the sandbox serialises calls.

#include "sandbox_call.h"
#include "sandbox_seed.h"
#include "sandbox_sequence_loading.h"

#include <cstdint>
#include <map>
#include <string>

namespace dromik::sandbox {

class SubBayLoadingService
{
public:
    // Keeps a reference to the sequences it loads.
    SubBayLoadingService(const Seed &seed, SequenceLoadingService &sequences);

    [[nodiscard]] fake::ScriptedReply occupancy(const Call &call) const;
    fake::ScriptedReply loadByBay(const Call &call);

private:
    struct Lugar {
        std::int64_t idBloco = 0; // the bay the sub-bay lies in
        std::string nome;
    };
    struct Ocupacao {
        std::int64_t idbloco = 0;
        std::int64_t idcarga = 0;
        std::string remessa;
    };

    void addSubBays(std::int64_t idBloco, const Json &parent);
    [[nodiscard]] std::string nome(std::int64_t id) const;

    SequenceLoadingService &sequences_;
    std::map<std::int64_t, Lugar> subBays_; // every sub-bay of every level, by id
    std::map<std::int64_t, std::string> bays_; // names
    std::map<std::int64_t, Ocupacao> occupancy_; // by sub-bay
};

} // namespace dromik::sandbox
