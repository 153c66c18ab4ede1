#pragma once
// Where compare mode reads the correlation tables its scores come from: the tables the user
// edits in their window, as they are at the moment of asking. The one who keeps them may make
// them at the first question.

namespace vantrel {

struct CorrelationTables;

class ScoringTables {
public:
    virtual const CorrelationTables& scoringTables() = 0;

protected:
    ~ScoringTables() = default;
};

} // namespace vantrel
