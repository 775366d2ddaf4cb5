// SPDX-License-Identifier: MIT
#include "rowpipeline.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvane {

namespace {

// A handful of rows travels together so that the threads meet once for many
// rows, not once for each.
constexpr std::size_t kChunkRows = 16;
// Tested before each row is added, so a chunk may pass this by one record.
constexpr std::size_t kChunkBytes = 16 * 1024;
// Chunks read but not yet written, for each worker: enough that a worker the
// system holds up for a while does not keep the others waiting.
constexpr std::size_t kChunksPerJob = 8;
// The input bytes of those chunks at most, for rows near the record limit.
constexpr std::size_t kMaxBytesInFlight = 8 * 1024 * 1024;

// The sequence number restores the input's order after the workers finish in any order. The byte
// count stays fixed after push(), so that written() subtracts exactly what was added.
struct Chunk {
  std::uint64_t sequence = 0;
  std::size_t bytes = 0;
  std::vector<RowTask> tasks;
  std::vector<RowOutput> outputs;
};

// An estimate with one byte per separator: fields "ab" and "c" count 1 + 3 + 2 = 6. A record
// without fields still counts 1.
std::size_t recordBytes(const CsvReader::Record& record) {
  std::size_t bytes = 1;
  for (const std::string& field : record.fields) bytes += field.size() + 1;
  return bytes;
}

// An exception leaving a worker thread would end the process, so it becomes the row's message with
// status 1 and the other rows go on.
RowOutput computeGuarded(const RowPipeline::Compute& compute, const RowTask& task) {
  try {
    return compute(task);
  } catch (const std::exception& error) {
    return {{}, "quorvane-table: row " + std::to_string(task.row) + ": " + error.what() + "\n", 1};
  }
}

// The state the reader, the workers and the writer share, under one lock.
class Flow {
 public:
  explicit Flow(std::size_t maxInFlight) : maxInFlight_(maxInFlight) {}

  // Reader: waits for room; false once the writer has stopped.
  bool push(std::unique_ptr<Chunk> chunk) {
    std::unique_lock lock(mutex_);
    // The bytes are compared before this chunk is added, so the total may pass the limit by one
    // chunk.
    room_.wait(lock, [&] {
      return (inFlight_ < maxInFlight_ && (bytesInFlight_ < kMaxBytesInFlight || inFlight_ == 0)) || stopped_;
    });
    if (stopped_) return false;
    ++inFlight_;
    bytesInFlight_ += chunk->bytes;
    ++read_;
    work_.push_back(std::move(chunk));
    workReady_.notify_one();
    return true;
  }

  // Wakes the writer as well as the workers, since it may already have written the last chunk and
  // be waiting for one that will not come.
  void finishReading() {
    std::lock_guard lock(mutex_);
    readingDone_ = true;
    workReady_.notify_all();
    resultReady_.notify_all();
  }

  // Worker: the next chunk to work on, or nothing when all are taken.
  std::unique_ptr<Chunk> take(bool& skip) {
    std::unique_lock lock(mutex_);
    workReady_.wait(lock, [&] { return !work_.empty() || readingDone_; });
    if (work_.empty()) return nullptr;
    auto chunk = std::move(work_.front());
    work_.pop_front();
    // After a stop the queued chunks are still handed out, but marked so that they drain without
    // being computed.
    skip = stopped_;
    return chunk;
  }

  void done(std::unique_ptr<Chunk> chunk) {
    std::lock_guard lock(mutex_);
    const std::uint64_t sequence = chunk->sequence;
    done_.emplace(sequence, std::move(chunk));
    // A chunk finished ahead of its turn wakes nobody; it stays in done_ until the writer reaches
    // its number.
    if (sequence == next_) resultReady_.notify_one();
  }

  // Writer: the next chunk in order, or nothing after the last. Calls
  // beforeWait (unlocked) when it is not ready yet.
  template <typename BeforeWait>
  std::unique_ptr<Chunk> nextInOrder(BeforeWait beforeWait) {
    std::unique_lock lock(mutex_);
    // With three chunks read, numbered 0 to 2, the writer is finished when next_ reaches 3.
    const auto ready = [&] { return done_.count(next_) != 0 || (readingDone_ && next_ == read_); };
    if (!ready()) {
      // Flushing may block, so workers must be able to deliver meanwhile. The wait tests ready
      // again under the lock, so a chunk that arrives during the flush is not missed.
      lock.unlock();
      beforeWait();
      lock.lock();
      resultReady_.wait(lock, ready);
    }
    const auto found = done_.find(next_);
    if (found == done_.end()) return nullptr;
    auto chunk = std::move(found->second);
    done_.erase(found);
    ++next_;
    return chunk;
  }

  // Room is freed after writing, not after computing, so finished chunks held up behind a slow one
  // still count against the limits.
  void written(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    --inFlight_;
    bytesInFlight_ -= bytes;
    room_.notify_one();
  }

  void stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    room_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable room_;
  std::condition_variable workReady_;
  std::condition_variable resultReady_;
  std::deque<std::unique_ptr<Chunk>> work_;
  std::map<std::uint64_t, std::unique_ptr<Chunk>> done_;
  const std::size_t maxInFlight_;
  std::size_t inFlight_ = 0;
  std::size_t bytesInFlight_ = 0;
  std::uint64_t read_ = 0;
  std::uint64_t next_ = 0;
  bool readingDone_ = false;
  bool stopped_ = false;
};

}  // namespace

// Falls back to the hardware's count if the affinity call fails, and to 1 if that count is unknown
// (0).
int RowPipeline::availableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int RowPipeline::run(const Read& read, const Idle& idle, const Compute& compute) {
  return jobs_ <= 1 ? runInline(read, idle, compute) : runThreads(read, idle, compute);
}

int RowPipeline::run(CsvReader& reader, const Compute& compute, std::int64_t rowsBefore) {
  std::int64_t row = rowsBefore;
  bool ended = false;
  const auto read = [&]() -> std::optional<RowTask> {
    while (!ended) {
      auto record = reader.next();
      if (!record) break;
      ++row;
      if (record->blank) continue;
      // The record with the open quote is still returned; the following call ends the rows.
      ended = record->unclosedQuote;
      return RowTask{row, std::move(*record)};
    }
    ended = true;
    return std::nullopt;
  };
  return run(
      read, [&] { return !reader.hasBuffered(); }, compute);
}

bool RowPipeline::write(const RowOutput& output, int& status) {
  status = std::max(status, output.status);
  if (!output.out.empty()) {
    // Written before a text rather than after it, so none trails the last row and rows without
    // output add none.
    if (wroteOut_) out_.write(between_);
    out_.write(output.out);
    wroteOut_ = true;
  }
  if (!output.err.empty()) {
    // A message on a terminal comes after the tables of the rows before it.
    out_.flush();
    err_.write(output.err);
    err_.flush();
  }
  return !out_.failed();
}

int RowPipeline::runInline(const Read& read, const Idle& idle, const Compute& compute) {
  int status = 0;
  try {
    while (true) {
      // Shows the finished rows before a read that may block.
      if (idle()) out_.flush();
      const auto task = read();
      if (!task || !write(computeGuarded(compute, *task), status)) break;
    }
  } catch (...) {
    out_.flush();
    throw;
  }
  out_.flush();
  return status;
}

int RowPipeline::runThreads(const Read& read, const Idle& idle, const Compute& compute) {
  // Four jobs allow 32 chunks, which is at most 512 rows.
  Flow flow(kChunksPerJob * static_cast<std::size_t>(jobs_));
  std::vector<std::thread> workers;
  for (int i = 0; i < jobs_; ++i) {
    workers.emplace_back([&] {
      bool skip = false;
      while (auto chunk = flow.take(skip)) {
        if (!skip) {
          chunk->outputs.reserve(chunk->tasks.size());
          for (const RowTask& task : chunk->tasks) chunk->outputs.push_back(computeGuarded(compute, task));
        }
        // Frees the input records now, as the chunk may wait long for its turn.
        chunk->tasks.clear();
        flow.done(std::move(chunk));
      }
    });
  }
  int status = 0;
  // Only this thread uses the outputs and status while it runs; the caller reads status after
  // joining it.
  std::thread writer([&] {
    while (auto chunk = flow.nextInOrder([&] { out_.flush(); })) {
      bool ok = true;
      for (const RowOutput& output : chunk->outputs) {
        if (!(ok = write(output, status))) break;
      }
      flow.written(chunk->bytes);
      if (!ok) {
        flow.stop();
        break;
      }
    }
    out_.flush();
  });

  std::exception_ptr readError;
  try {
    std::uint64_t sequence = 0;
    bool more = true;
    while (more) {
      auto chunk = std::make_unique<Chunk>();
      chunk->sequence = sequence;
      std::size_t& bytes = chunk->bytes;
      while (chunk->tasks.size() < kChunkRows && bytes < kChunkBytes) {
        auto task = read();
        if (!task) {
          more = false;
          break;
        }
        bytes += recordBytes(task->record);
        chunk->tasks.push_back(std::move(*task));
        // Passes on a short chunk rather than holding its rows while the next read waits.
        if (idle()) break;
      }
      if (chunk->tasks.empty()) break;
      if (!flow.push(std::move(chunk))) break;
      ++sequence;
    }
  } catch (...) {
    // Kept until the threads are joined, because destroying a joinable std::thread ends the
    // process.
    readError = std::current_exception();
  }
  // Must come before the joins, or workers with an empty queue would wait for ever.
  flow.finishReading();
  for (std::thread& worker : workers) worker.join();
  writer.join();
  if (readError) std::rethrow_exception(readError);
  return status;
}

}  // namespace quorvane
