/*
 * Remakes only the outputs whose sources have changed, judged by hashes in a record from the last
 * bake. Run first compares one hash over the stamps of all sources; if that differs, Plan parses
 * the recipes, lists a job for each output and drops the fresh ones, and Make carries out the rest
 * on several threads. The book, the wanted names and the jobs are complete before those threads
 * start and are only read from then on, while the new record and the outcome are shared under a
 * mutex.
 */
#include "bake/oven.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/base/files.h"

namespace pipkin::bake {
namespace {

namespace fs = std::filesystem;

// How an output was made.
struct Provenance {
  // The result of HashSources when the output was made, or 0 while it waits to be made.
  uint64_t hash = 0;
  std::set<std::string> recipes;
};

// What the last bake left in the output folder. A damaged record only causes more baking.
struct Record {
  // Of the names, sizes and dates of all sources; 0 after a bake with faults.
  uint64_t sources = 0;
  std::map<std::string, Provenance> outputs;

  // A file that is absent or breaks off simply ends the reading, and outputs without an entry are
  // baked again.
  static Record Load(const std::string& path) {
    Record record;
    std::ifstream file(path);
    file >> record.sources;
    Provenance made;
    // The line "7, tab, ui/a.png, tab, ui/a" gives hash 7, output ui/a.png and the one recipe
    // ui/a. The ignore() skips the tab after the hash.
    for (std::string line, output; file >> made.hash && file.ignore() && std::getline(file, line);) {
      std::istringstream fields(line);
      std::getline(fields, output, '\t');
      made.recipes.clear();
      for (std::string recipe; std::getline(fields, recipe, '\t');) made.recipes.insert(recipe);
      // RemoveStale deletes files by these names, so a damaged line must not lead out of the
      // output folder.
      if (Files::StaysInside(output)) record.outputs[output] = made;
    }
    return record;
  }

  // Must stay in step with Load: the hash of all sources, then a line for each output with tabs
  // between its fields.
  std::string Text() const {
    std::string text = fmt::format("{}\n", sources);
    for (const auto& [output, made] : outputs) {
      text += fmt::format("{}\t{}", made.hash, output);
      for (const std::string& recipe : made.recipes) text += '\t' + recipe;
      text += '\n';
    }
    return text;
  }
};

uint64_t HashStamp(const std::string& path, uint64_t hash = 0) {
  // With an error code, an absent file yields fixed error values instead of an exception, so its
  // later arrival changes the hash.
  std::error_code missing;
  const auto date = fs::last_write_time(path, missing).time_since_epoch().count();
  return HashText(fmt::format("{} {} {}", path, fs::file_size(path, missing), date), hash);
}

// Lines and comments do not count, so editing one recipe leaves its neighbours alone.
uint64_t HashNode(const DataNode& node, uint64_t hash) {
  hash = HashText(node.Tag(), HashText(node.Key(), hash));
  if (node.IsScalar()) return HashText(node.Text(), hash);
  hash = HashText(node.IsMap() ? "{" : node.IsList() ? "[" : "~", hash);
  for (const DataNode& child : node.IsMap() ? node.Entries() : node.Items()) hash = HashNode(child, hash);
  // The end mark keeps nesting apart: without it, [[a], b] and [[a, b]] could hash alike.
  return HashText("]", hash);
}

// Renamed into place so that a running game never reads half a file, but not synced: it can be baked again.
void WriteOutput(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  const std::string temporary = path.string() + ".tmp";
  std::ofstream file(temporary, std::ios::binary);
  file << bytes;
  // Closing flushes what is still buffered, so a full disk shows in the check below, before the
  // rename replaces the old file.
  file.close();
  if (!file) throw Files::Error("cannot write " + path.string());
  fs::rename(temporary, path);
}

class Oven {
 public:
  // RecordPath() reads order_, so that member must be declared before before_. The order is held
  // by reference and has to outlive the oven.
  explicit Oven(const Order& order)
      : order_(order), tool_(HashStamp(order.tool)), before_(Record::Load(RecordPath())) {}

  Outcome Run() {
    const std::vector<std::string> files = Files::List(order_.source_folder);
    // Going on with no files would make nearly every earlier output look stale and delete it.
    if (files.empty()) return {.faults = {order_.source_folder + ": there is no content here"}};
    uint64_t sources = tool_;
    for (const std::string& file : files) sources = HashStamp(SourcePath(file), sources);
    for (const auto& [output, file] : order_.imports) sources = HashStamp(file, sources);
    const auto exists = [&](const auto& entry) { return Files::Exists(OutputPath(entry.first)); };
    // A bake with faults recorded 0, so it is tried again even if nothing changed. An output
    // deleted by hand also gets past this shortcut.
    if (sources == before_.sources && std::ranges::all_of(before_.outputs, exists)) return {};

    Plan(files);
    // Were this bake cut short, the old record would vouch for outputs that it no longer describes.
    Record unsettled = before_;
    unsettled.sources = 0;
    // The empty entry cannot pass for a finished output, yet it keeps the name, so that a later
    // bake can still remove the file.
    for (const Job& job : jobs_) unsettled.outputs[job.output] = {};
    WriteOutput(RecordPath(), unsettled.Text());
    after_ = unsettled;

    InParallel(jobs_.size(), [&](size_t index) { Make(jobs_[index]); });
    // After a fault the list of wanted names may be incomplete, because a recipe file that failed
    // to plan asked for nothing. Removing stale outputs then could delete good ones.
    if (outcome_.faults.empty()) {
      RemoveStale();
      after_.sources = sources;
    }
    WriteOutput(RecordPath(), after_.Text());
    // Threads finish in any order; sorting makes the report repeatable and brings equal faults
    // together for unique.
    std::ranges::sort(outcome_.written);
    std::ranges::sort(outcome_.faults);
    outcome_.faults.erase(std::ranges::unique(outcome_.faults).begin(), outcome_.faults.end());
    return outcome_;
  }

 private:
  struct Job {
    std::string output;
    // A recipe's path, or without a baker the file to copy.
    std::string source;
    // Points into the order's map of bakers, which stays unchanged during the bake.
    const Baker* baker = nullptr;
  };

  // Adding an empty part and taking the parent drops a trailing slash, so "out" and "out/" both
  // give "out.record".
  std::string RecordPath() const { return (fs::path(order_.output_folder) / "").parent_path() += ".record"; }
  std::string SourcePath(const std::string& file) const { return order_.source_folder + '/' + file; }
  std::string OutputPath(const std::string& file) const { return order_.output_folder + '/' + file; }

  // Turns an exception into a fault so that other work goes on. One that escaped a worker thread
  // would end the program.
  void Attempt(const std::function<void()>& work) {
    try {
      work();
    } catch (const std::exception& fault) {
      const std::lock_guard lock(mutex_);
      outcome_.faults.push_back(fault.what());
    }
  }

  void InParallel(size_t count, const std::function<void(size_t)>& work) {
    // Handing out indexes by an atomic counter gives each to one worker. The counter is declared
    // before the workers, whose destructors join, so it outlives them and the call returns only
    // when all work is done.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
      worker = std::jthread([&] {
        for (size_t index; (index = next++) < count;) Attempt([&] { work(index); });
      });
    }
  }

  void Plan(const std::vector<std::string>& files) {
    std::vector<DataNode> parsed(files.size());
    // Each call writes its own slot, so parsing needs no lock. Filling the book and the jobs does
    // not lock either and therefore stays on one thread.
    InParallel(files.size(), [&](size_t index) {
      const std::string& file = files[index];
      if (RecipeBook::Holds(file)) parsed[index] = DataNode::Parse(Files::Read(SourcePath(file)), file);
    });
    for (const auto& [output, file] : order_.imports) Want({output, file});
    for (size_t index = 0; index < files.size(); ++index) {
      Attempt([&] { PlanFile(files[index], parsed[index]); });
    }
    // Comes last because an output may depend on recipes from any file, and the book must hold
    // them all before they are hashed.
    std::erase_if(jobs_, [&](const Job& job) { return IsFresh(job); });
  }

  void PlanFile(const std::string& file, const DataNode& parsed) {
    if (!RecipeBook::Holds(file)) return Want({file, SourcePath(file)});
    const std::vector<std::string> paths = book_.Add(file, parsed);
    // The game names colours too.
    if (file == kPaletteFile) return Want({file, SourcePath(file)});
    const auto baker = order_.bakers.find(file.substr(0, file.find('/')));
    if (baker == order_.bakers.end()) throw ContentError(file + ": nothing bakes recipes in this folder");
    for (const std::string& path : paths) {
      // A recipe whose key starts with an underscore stays in the book for others to use but makes
      // no output.
      if (!book_.Find(path)->Key().starts_with('_'))
        Want({path + baker->second.extension, path, &baker->second});
    }
  }

  void Want(const Job& job) {
    // With the extension ".png", recipe ui/a and a plain file ui/a.png would both write ui/a.png.
    if (!wanted_.insert(job.output).second) throw ContentError(job.output + ": is both a file and a recipe");
    jobs_.push_back(job);
  }

  uint64_t HashSources(const Job& job, const std::set<std::string>& recipes) const {
    // A copy does not depend on the program, so tool_ is left out and a new build does not copy
    // everything again.
    if (!job.baker) return HashStamp(job.source);
    uint64_t hash = tool_;
    for (const std::string& path : recipes) {
      const DataNode* recipe = book_.Find(path);
      // Marking an absent recipe lets the output go stale once that recipe appears.
      hash = recipe ? HashNode(*recipe, hash) : HashText("absent", hash);
    }
    return hash;
  }

  bool IsFresh(const Job& job) const {
    const auto made = before_.outputs.find(job.output);
    // The recipes reached last time are enough: while none of them changes, the bake would follow
    // the same path.
    return made != before_.outputs.end() && made->second.hash == HashSources(job, made->second.recipes) &&
           Files::Exists(OutputPath(job.output));
  }

  void Make(const Job& job) {
    Provenance made;
    if (job.baker) {
      const Recipe recipe(book_, job.source);
      WriteOutput(OutputPath(job.output), job.baker->bake(recipe));
      made.recipes = recipe.Reached();
    } else {
      WriteOutput(OutputPath(job.output), Files::Read(job.source));
    }
    // Reached only if baking and writing succeeded; otherwise the empty entry from Run remains and
    // the output is tried again. Hashing before the lock keeps other threads from waiting on it.
    made.hash = HashSources(job, made.recipes);
    const std::lock_guard lock(mutex_);
    after_.outputs[job.output] = std::move(made);
    outcome_.written.push_back(job.output);
  }

  void RemoveStale() {
    for (const auto& [output, made] : before_.outputs) {
      // Fresh outputs were dropped from jobs_ but are still in wanted_, so they are kept.
      if (wanted_.contains(output)) continue;
      Files::Remove(OutputPath(output));
      after_.outputs.erase(output);
    }
  }

  const Order& order_;
  const uint64_t tool_;
  const Record before_;
  RecipeBook book_;
  std::set<std::string> wanted_;
  std::vector<Job> jobs_;

  // Guards after_ and outcome_ while workers run.
  std::mutex mutex_;
  Record after_;
  Outcome outcome_;
};

}  // namespace

Outcome Bake(const Order& order) {
  try {
    return Oven(order).Run();
  } catch (const std::exception& fault) {
    // Catches what lies outside any Attempt, such as a record that cannot be written.
    return {.faults = {fault.what()}};
  }
}

}  // namespace pipkin::bake
