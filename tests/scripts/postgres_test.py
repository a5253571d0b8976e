"""The program over books on a PostgreSQL server; skipped without TOLVEX_TEST_PG."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import uuid
from pathlib import Path

PROGRAM = sys.argv.pop(1)
SERVER = os.environ.get("TOLVEX_TEST_PG", "")
SCRIPTS = Path(__file__).parent
SKIPPED = 77
TOTALS = ("GetAccountsTotal", "'2004.03.31',''", "--csv")
KNOWN = {"2711": 47090, "2721": 1700, "204": 32600, "2441": 180, "240": 1360, "255": 300,
         "301": 82000, "450": 0, "4461": 360, "500": 2000, "536": 100, "600": 1200, "636": 30}


def tolvex(*words, folder=None):
    return subprocess.run([PROGRAM, *map(str, words)], capture_output=True, text=True, timeout=120,
                          cwd=folder)


def on_server(sql, place=SERVER):
    subprocess.run(["psql", "-q", "-v", "ON_ERROR_STOP=1", "-c", sql, place], check=True)


class Books(unittest.TestCase):
    """Each test has a database of its own."""

    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="tolvex-postgres-"))
        self.make_books()

    def tearDown(self):
        shutil.rmtree(self.folder)
        self.drop_books()

    def make_books(self):
        self.name = "t_" + uuid.uuid4().hex
        on_server(f"CREATE DATABASE {self.name}")
        self.url = self.address(self.name)
        self.done("new", self.url, "--demo")

    def drop_books(self):
        on_server(f"DROP DATABASE {self.name}")

    @staticmethod
    def address(name):
        return re.sub(r"^(\w+://[^/?]*/)[^?]*", r"\g<1>" + name, SERVER)

    def done(self, *words):
        result = tolvex(*words, folder=self.folder)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result.stdout

    def totals(self, place):
        lines = self.done("call", place, *TOTALS).splitlines()
        return {line.split(";")[0]: line.split(";")[1] for line in lines if line}

    def test_scenarios_play_and_leave_clean_books(self):
        for scenario in sorted(SCRIPTS.glob("*.lua")):
            self.drop_books()
            self.make_books()
            with self.subTest(scenario=scenario.name):
                self.done("run", scenario, "--books", self.url, "--today", "2004.03.31")
                self.done("verify", self.url)

    def test_a_copy_goes_into_a_file_and_back(self):
        totals = self.totals(self.url)
        for account, rest in KNOWN.items():
            self.assertEqual(float(totals[account]), rest, account)
        books, there, back = [self.folder / name for name in ("books.tolvex", "there", "back")]
        self.done("backup", self.url, there)
        self.done("new", books)
        self.done("restore", books, there)
        self.assertEqual(self.totals(books), totals)
        self.done("backup", books, back)
        self.done("run", SCRIPTS / "operation.lua", "--books", self.url, "--today", "2004.03.31")
        self.assertNotEqual(self.totals(self.url), totals)
        self.done("restore", self.url, back)
        self.assertEqual(self.totals(self.url), totals)
        self.done("verify", self.url)

    def test_a_worker_works_and_leaves_the_protocols_alone(self):
        worker = self.name + "_worker"
        on_server(f"CREATE ROLE {worker} LOGIN")
        try:
            self.done("grant", self.url, worker)
            place = re.sub(r"user=\w+", "user=" + worker, self.url)
            self.done("run", SCRIPTS / "users.lua", "--books", place, "--today", "2004.03.31")
            self.done("verify", place)
            copy = self.folder / "copy"
            self.done("backup", place, copy)
            restored = tolvex("restore", place, copy)
            self.assertEqual(restored.returncode, 1)
            self.assertIn("savininkas", restored.stderr)
            self.assertEqual(tolvex("grant", self.folder / "x", worker).returncode, 2)
        finally:
            on_server(f"DROP OWNED BY {worker}", self.url)
            on_server(f"DROP ROLE {worker}")

    def test_generated_books_are_clean(self):
        other = self.name + "_more"
        on_server(f"CREATE DATABASE {other}")
        try:
            self.done("new", self.address(other), "--demo", "300")
            self.done("verify", self.address(other))
        finally:
            on_server(f"DROP DATABASE {other}")

    def test_books_that_cannot_be_opened_are_told_apart(self):
        here = self.url
        for url, words in [
            (self.address("no_such_database"), "sukurta iš anksto"),
            (re.sub(r"host=[^&]*", "host=/nowhere", here), "serveris neatsako"),
            ("postgresql://me:secret@127.0.0.1:1/books", "serveris neatsako"),
            (here + "&colour=red", "klaidingas duomenų bazės adresas"),
            ("mysql://server/books", "nežinomas serveris"),
        ]:
            for verb in [("new",), ("verify",), ("call", "GetAccountList"), ("backup", "copy")]:
                with self.subTest(url=url, verb=verb[0]):
                    result = tolvex(verb[0], url, *verb[1:])
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(words, result.stderr)
                    self.assertNotIn("secret", result.stderr)
        again = tolvex("new", here)
        self.assertEqual(again.returncode, 1)
        self.assertIn("jau yra", again.stderr)
        empty = tolvex("verify", SERVER)
        self.assertIn("tai ne buhalterijos duomenų bazė", empty.stderr)


if __name__ == "__main__":
    if not SERVER:
        print("TOLVEX_TEST_PG names no server")
        sys.exit(SKIPPED)
    unittest.main()
