#pragma once

#include "library/records/Prototypes.h"
#include "standin/exports/CallerMemory.h"
#include "standin/exports/Library.h"

namespace standin {

/// One call of an entry point. Every export begins by making one, which under test records and checks the call and
/// lets an answer that the test has set take the place of the library's own.
class Call {
public:
    template <class... Arguments>
    explicit Call(EntryPoint entryPoint, const Arguments&... arguments) {
        if (TestHarness* harness = m_library.GetHarness()) {
            RecordedCall call{entryPoint, DescribeEach(arguments...)};
            m_testAnswer = harness->FindAnswer(call);
            harness->Record(std::move(call));
            m_checker = &harness->GetChecker();
            m_batchChecker = &harness->GetBatchChecker();
            m_checker->CheckOrder(entryPoint);
        }
    }

    Library& GetLibrary() const { return m_library; }
    GameHost& GetHost() const { return m_library.GetHost(); }
    const GameQueries& GetGame() const { return GetHost().GetGame(); }

    /// The caller's buffer, which breaches the contract if it is smaller than `neededBytes`.
    std::span<std::byte> GetBuffer(void* buffer, std::int64_t bufferBytes, std::int64_t neededBytes) const {
        const std::span<std::byte> bytes = ViewBuffer(buffer, bufferBytes);
        if (m_checker && neededBytes > 0)
            m_checker->CheckRoom(bytes.size(), static_cast<std::size_t>(neededBytes));
        return bytes;
    }

    /// The caller's buffer for a list, whose length is the caller's choice; only a null one is a breach.
    std::span<std::byte> GetBuffer(void* buffer, std::int64_t bufferBytes) const {
        return GetBuffer(buffer, bufferBytes, bufferBytes);
    }

    /// Notes a count of the caller's that the library refuses to read by, and says why.
    void ReportBadCount(std::string_view what, std::int64_t count, std::optional<std::int64_t> most) const {
        if (m_checker)
            m_checker->CheckCount(what, count, most);
        GetLibrary().GetDiagnostics().Report("The count of " + std::string(what) + " is " + std::to_string(count) +
                                             ", and no game starts.");
    }

    void ReportDroppedEvent(std::size_t eventBytes) const {
        if (m_checker)
            m_checker->NoteDroppedEvent(eventBytes);
    }

    /// Lets the batch checker see what an update wrote, and the list if the call delivered one since `deliveries`.
    void CheckBatch(std::span<const std::byte> buffer, std::int32_t count, std::uint64_t deliveries) const {
        if (!m_batchChecker)
            return;
        const std::vector<GameEvent::OperationsDisplay> log = GetGame().GetOperationInProgress();
        const bool bDelivered = GetHost().CountDeliveries() != deliveries;
        m_batchChecker->CheckBatch(buffer, count,
                                   {.bTutorial = GetGame().GetInfo().bTutorial,
                                    .bUncommitted = GetGame().HasUncommittedMoves(),
                                    .discardCount = GetGame().GetIds(IdList::DiscardPile, 0).size(),
                                    .operationLog = log,
                                    .deliveredOptions = bDelivered ? &GetHost().GetLastDelivered().options : nullptr});
    }

    /// Lets the batch checker see a list that a call other than an update delivered since `deliveries`.
    void CheckOptions(std::uint64_t deliveries) const {
        if (m_batchChecker && GetHost().CountDeliveries() != deliveries)
            m_batchChecker->CheckOptions(GetHost().GetLastDelivered().options);
    }

    /// After a start or an undo, the operations open are those that the game reports.
    void RestartBatchCheck() const {
        if (m_batchChecker)
            m_batchChecker->Restart(GetGame().GetOperationInProgress());
    }

    void Select(std::int32_t position, std::optional<std::uint32_t> data) const {
        const std::uint64_t deliveries = GetHost().CountDeliveries();
        const std::optional<SelectionHint> hint = GetHost().Select(position, data);
        if (m_checker)
            m_checker->CheckSelection(position, hint);
        if (m_batchChecker)
            m_batchChecker->CheckSelection(GetGame().GetInfo().bTutorial, GetHost().CountDeliveries() != deliveries);
    }

    /// These return the test's answer if there is one, and otherwise the library's own.
    template <class Value>
    Value Answer(Value own) const {
        return m_testAnswer ? ReadRecord<Value>(*m_testAnswer).value_or(Value{}) : own;
    }
    template <class Record>
    std::optional<Record> Answer(std::optional<Record> own) const {
        return m_testAnswer ? ReadRecord<Record>(*m_testAnswer) : own;
    }
    template <class Record>
    std::vector<Record> Answer(std::vector<Record> own) const {
        return m_testAnswer ? ReadList<Record>(*m_testAnswer) : std::move(own);
    }

    /// Writes the answer if there is one and the buffer holds it whole. Returns 1 if so, and otherwise 0.
    template <class Record>
    std::int32_t AnswerRecord(std::optional<Record> own, void* buffer, std::int64_t bufferBytes) const {
        const std::optional<Record> record = Answer(own);
        const std::span<std::byte> bytes = GetBuffer(buffer, bufferBytes, sizeof(Record));
        return record ? WriteList(std::span(&*record, 1), bytes) : 0;
    }

    /// Writes no more than `maxRecords` of the answer, and returns how many it wrote.
    template <class Record>
    std::int32_t AnswerList(std::vector<Record> own, void* buffer, std::int64_t maxRecords) const {
        return WriteList<Record>(Answer(std::move(own)), GetBuffer(buffer, maxRecords * std::int64_t{sizeof(Record)}));
    }

private:
    Library& m_library = Library::Get();
    const std::vector<std::byte>* m_testAnswer = nullptr;
    ContractChecker* m_checker = nullptr;
    BatchChecker* m_batchChecker = nullptr;
};

} // namespace standin
