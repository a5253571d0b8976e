// Books as a whole: made, opened, refused; and what a session does when its books fail under it.
#include "host/store/books.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/store/schema.h"
#include "host/store/sql.h"
#include "host/store/users.h"
#include "tests/support/books_fixture.h"
#include "tests/support/full_disk.h"

namespace tolvex::store {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string refusal(const std::function<void()>& work) {
  try {
    work();
  } catch (const BooksError& error) {
    return error.what();
  }
  return "";
}

void inFile(const std::string& file, const std::string& sql) {
  Database::open(file, {})->execute(sql);
}

struct BadFile {
  const char* name;
  std::function<void(const std::string& file)> make;
  const char* want;  // in the text
};

const std::vector<BadFile>& badFiles() {
  static const std::vector<BadFile> files = {
      {"none at all", [](const std::string&) {}, "tokio failo nėra"},
      {"a folder", [](const std::string& file) { fs::create_directory(file); }, "tai ne failas"},
      {"an empty file", [](const std::string& file) { write(file, ""); }, "tai ne buhalterijos"},
      {"a short text", [](const std::string& file) { write(file, "Labas"); },
       "tai ne buhalterijos"},
      {"a long text", [](const std::string& file) { write(file, std::string(20000, 'a')); },
       "tai ne buhalterijos"},
      {"a database of another program",
       [](const std::string& file) {
         Database::Options options;
         options.create = true;
         Database::open(file, options)
             ->execute(
                 "PRAGMA application_id = 7; PRAGMA journal_mode = DELETE;"
                 "CREATE TABLE songs (name)");
       },
       "tai ne buhalterijos"},
      {"books cut short",
       [](const std::string& file) {
         createBooks(file, {});
         fs::resize_file(file, fs::file_size(file) / 2);
       },
       "sugadintas"},
      {"books whose beginning is overwritten",
       [](const std::string& file) {
         createBooks(file, {});
         std::string bytes = bytesOf(file);
         bytes.replace(0, 4096, std::string(4096, '\xAA'));
         write(file, bytes);
       },
       "sugadintas"},
      {"books of a newer program",
       [](const std::string& file) {
         createBooks(file, {});
         inFile(file, "UPDATE store_meta SET value = '999' WHERE name = 'schema'");
       },
       "naujesne programos versija"},
  };
  return files;
}

TEST(Books, WhatIsNotBooksIsRefusedAndLeftAsItIs) {
  const TestFolder folder;
  int number = 0;
  for (const BadFile& bad : badFiles()) {
    SCOPED_TRACE(bad.name);
    const std::string file = folder.path(std::to_string(++number) + ".tolvex");
    bad.make(file);
    const bool regular = fs::is_regular_file(file);
    const std::string before = regular ? bytesOf(file) : "";
    const std::string text = refusal([&] { (void)openBooks(file, "admin", ""); });
    EXPECT_NE(text.find(bad.want), std::string::npos) << text;
    EXPECT_NE(text.find(file), std::string::npos) << "names the file: " << text;
    if (regular) {
      EXPECT_EQ(bytesOf(file), before);
    }
  }
}

TEST(Books, ThoseThatAnotherProgramLockedAreRefused) {
  const TestFolder folder;
  const std::string file = folder.path("books.tolvex");
  createBooks(file, {});
  {
    const auto holder = Database::open(file, {});
    holder->execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    const std::string text = refusal([&] { (void)openBooks(file, "admin", ""); });
    EXPECT_NE(text.find("užrakino kita programa"), std::string::npos) << text;
  }
  EXPECT_NO_THROW((void)openBooks(file, "admin", ""));
}

TEST(Books, AServerThatDoesNotAnswerIsRefused) {
  const std::string text =
      refusal([] { (void)openBooks("postgresql://me:secret@localhost:1/none", "admin", ""); });
  EXPECT_EQ(text.find("secret"), std::string::npos) << "no password in a message: " << text;
  EXPECT_NE(text.find("serveris neatsako"), std::string::npos) << text;
}

TEST(Books, NewBooksNeverReplaceAFile) {
  const TestFolder folder;
  const std::string file = folder.path("books.tolvex");
  write(file, "svarbu");
  EXPECT_NE(refusal([&] { createBooks(file, {}); }).find("jau yra"), std::string::npos);
  EXPECT_EQ(bytesOf(file), "svarbu");
  const std::string nowhere = folder.path("nowhere/books.tolvex");
  EXPECT_NE(refusal([&] { createBooks(nowhere, {}); }), "");
}

TEST(Books, OnlyAnActiveUserWithTheRightPasswordComesIn) {
  const TestFolder folder;
  const std::string file = folder.path("books.tolvex");
  createBooks(file, {});
  const auto comesIn = [&](const char* login, const char* password) {
    return refusal([&] { (void)openBooks(file, login, password); }).empty();
  };
  EXPECT_TRUE(comesIn("admin", ""));
  EXPECT_TRUE(comesIn(" Admin", "")) << "a login is no secret: its case does not matter";
  EXPECT_FALSE(comesIn("' OR 1 = 1 --", ""));
  ASSERT_TRUE(setPassword(openBooks(file, "admin", "")->db(), "admin", "ąžuolas 7"));
  EXPECT_FALSE(comesIn("admin", ""));
  EXPECT_FALSE(comesIn("admin", "ąžuolas"));
  EXPECT_TRUE(comesIn("admin", "ąžuolas 7"));
  EXPECT_EQ(bytesOf(file).find("ąžuolas 7"), std::string::npos) << "kept as a hash only";
  inFile(file, "UPDATE app_user SET active = 0");
  EXPECT_FALSE(comesIn("admin", "ąžuolas 7"));
}

TEST(Books, AFullDiskLeavesNoHalfMadeFile) {
  const TestFolder folder;
  const std::string file = folder.path("books.tolvex");
  {
    const FullDisk disk(100000);
    const std::string text = refusal([&] { createBooks(file, {}); });
    EXPECT_NE(text.find("nebėra vietos"), std::string::npos) << text;
  }
  EXPECT_TRUE(fs::is_empty(fs::path(file).parent_path()));
  createBooks(file, {});
  EXPECT_NO_THROW((void)openBooks(file, "admin", ""));
}

RowSetPtr newBank(Session& session) {
  RowSetPtr bank = rowsIn(session.create("O0000300", ""));
  bank->MoveFirst();
  (*bank)["Name"] = "Bankas";
  return bank;
}

TEST(Books, AFullDiskRefusesTheSaveAndTheNextOneSucceeds) {
  const TestFolder folder;
  const std::string file = folder.path("books.tolvex");
  createBooks(file, {});
  FullDisk disk(1 << 20);
  const auto session = openBooks(file, "admin", "");
  RowSetPtr bank = newBank(*session);
  disk.bytesLeft(0);
  const SaveOutcome refused = session->save("O0000300", "", *bank, nullptr, nullptr);
  EXPECT_EQ(refused.Code, kEngine);
  EXPECT_NE(refused.Text.find("nebėra vietos"), std::string::npos) << refused.Text;
  EXPECT_EQ(integerFrom(session->db(), "SELECT COUNT(*) FROM bank"), 0);
  EXPECT_TRUE(bank->HasChanges());
  disk.bytesLeft(1 << 20);
  EXPECT_EQ(session->save("O0000300", "", *bank, nullptr, nullptr).Code, kDone);
  EXPECT_EQ(integerFrom(session->db(), "SELECT COUNT(*) FROM bank"), 1);
}

class SessionTest : public BooksTest {};

TEST_P(SessionTest, AClientOfChangedBooksMustReopen) {
  if (GetParam() == Store::Memory) return;
  const auto other = another();
  raiseEpoch(db());
  EXPECT_EQ(other->call("O0201500", "GetUser", "None").Code, kEpochChanged);
  EXPECT_EQ(other->erase("O0000100", "O00001001").Code, kEpochChanged);
  EXPECT_EQ(another()->call("O0201500", "GetUser", "None").Code, kDone);
}

TEST_P(SessionTest, AStoreThatStaysBusyIsTriedAgainThenRefused) {
  if (GetParam() == Store::Memory) return;
  const auto other = another();
  RowSetPtr bank = newBank(session());
  {
    const Transaction holding(other->db(), Transaction::For::Exclusive);
    const SaveOutcome outcome = session().save("O0000300", "", *bank, nullptr, nullptr);
    EXPECT_EQ(outcome.Code, kBusy) << outcome.Text;
    EXPECT_EQ(outcome.Text, "Duomenų bazė užimta, bandykite dar kartą!");
    EXPECT_EQ(session().call("O0201500", "GetUser", "None").Code, kDone) << "reading goes on";
  }
  EXPECT_EQ(session().save("O0000300", "", *bank, nullptr, nullptr).Code, kDone);
}

TEST_P(SessionTest, ABrokenConnectionIsMadeAgain) {
  if (GetParam() != Store::Postgres) return;
  const auto other = another();
  RowSetPtr bank = newBank(session());
  const auto process = integerFrom(db(), "SELECT pg_backend_pid()");
  run(other->db(), "SELECT pg_terminate_backend($1)", static_cast<int>(process.value_or(0)));
  EXPECT_EQ(session().save("O0000300", "", *bank, nullptr, nullptr).Code, kDone);
  EXPECT_EQ(integerFrom(db(), "SELECT COUNT(*) FROM bank"), 1);
}

TOLVEX_ALL_STORES(SessionTest);

}  // namespace
}  // namespace tolvex::store
