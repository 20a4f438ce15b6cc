// The store notice: raised when the shell replaced a damaged store at its opening, shown once, put
// away for good, and never raised for a sound store; raised in its own words when the shell left an
// intact store in place because it is busy, unreadable or read-only, or could not finish a change
// cut off in a folder it cannot write; raised when a save finds the disk full.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import Database from "better-sqlite3";
import { afterEach, describe, expect, it } from "vitest";
import { sql } from "../../native";
import { clearCipherKey, deriveCipherKey } from "../../memory";
import { installFakeDeviceSecret } from "../../test/fakeDeviceSecret";
import { jwt } from "../../test/fakeServer";
import { nativeBackEnd, type NativeBackEnd } from "../../test/memoryBackEnds";
import { quvoDatabase } from "../../memory/store/schema";
import { StoreResetNotice } from "./StoreResetNotice";

let backEnd: NativeBackEnd | undefined;
afterEach(async () => {
  cleanup();
  await backEnd?.close();
  backEnd = undefined;
});

const notice = () => screen.queryByTestId("store-reset-notice");

describe("the store-reset notice", () => {
  it("says once a run that no keyring locks the history, kept while the store opens, until dismissed", async () => {
    backEnd = nativeBackEnd();
    installFakeDeviceSecret(backEnd.bridge, false);
    render(<StoreResetNotice />);
    await act(async () => {
      await deriveCipherKey(jwt({ sub: "user-1" }));
      await backEnd?.store.saveTurn("s", "kept", "sealed");
    });
    expect(notice()?.getAttribute("data-notice")).toBe("noKeyring");
    expect(notice()?.textContent).toContain("Your history can’t be locked on this computer: no keyring is available.");

    fireEvent.click(screen.getByRole("button", { name: "Got it" }));
    // The shell says so again (another sign-in of the run): the person is not told again.
    await act(async () => {
      clearCipherKey();
      await deriveCipherKey(jwt({ sub: "user-1" }));
    });
    expect(notice()).toBeNull();
    expect((await backEnd.store.listTurns()).map((turn) => turn.userMessage)).toEqual(["kept"]);
    clearCipherKey();
  });

  it("shows once after the shell replaced a damaged store, and stays away once dismissed", async () => {
    backEnd = nativeBackEnd();
    backEnd.transport.setAside(quvoDatabase, "quvo.db.damaged-20261216T010203Z");
    render(<StoreResetNotice />);
    expect(notice()).toBeNull();

    await act(async () => {
      await Promise.all([backEnd?.store.countTurns(), backEnd?.documents.listDocuments()]);
    });
    expect(notice()?.textContent).toContain("This device’s history was reset");

    fireEvent.click(screen.getByRole("button", { name: "Got it" }));
    expect(notice()).toBeNull();
    // The page asks again only on a later opening, and the shell answers each name once.
    await act(async () => {
      await backEnd?.store.saveTurn("s", "after", "the reset");
    });
    expect(notice()).toBeNull();
    expect(await backEnd.store.countTurns()).toBe(1);
  });

  it.each([
    ["busy", sql.storeRefusals.busy, "This device’s history is in use"],
    ["unreadable", sql.storeRefusals.unreadable, "This device’s history can’t be read"],
    ["journalLeft", sql.storeRefusals.journalLeft, "This device’s history can’t be opened"],
  ])("says the store is %s while the shell leaves it in place, and goes once it opens", async (kind, refusal, title) => {
    backEnd = nativeBackEnd();
    backEnd.transport.refuseLoad(quvoDatabase, refusal);
    render(<StoreResetNotice />);
    await act(async () => {
      await backEnd?.store.countTurns();
    });
    expect(notice()?.getAttribute("data-notice")).toBe(kind);
    expect(notice()?.textContent).toContain(title);
    expect(notice()?.textContent).toContain("Nothing was deleted");

    backEnd.transport.refuseLoad(quvoDatabase, null);
    await act(async () => {
      await backEnd?.store.saveTurn("s", "once", "free");
    });
    expect(notice()).toBeNull();
    expect(await backEnd.store.countTurns()).toBe(1);
  });

  it("says a read-only store cannot be saved to, while its history still reads", async () => {
    const folder = mkdtempSync(path.join(tmpdir(), "quvo-read-only-"));
    const file = path.join(folder, "quvo.db");
    try {
      backEnd = nativeBackEnd(() => new Database(file));
      await backEnd.store.saveTurn("s", "kept", "turn");
      await backEnd.close();

      backEnd = nativeBackEnd(() => new Database(file, { readonly: true }));
      render(<StoreResetNotice />);
      await act(async () => {
        expect((await backEnd?.store.listTurns())?.map((turn) => turn.userMessage)).toEqual(["kept"]);
      });
      expect(notice()?.getAttribute("data-notice")).toBe("readOnly");
      fireEvent.click(screen.getByRole("button", { name: "Got it" }));
      await act(async () => {
        await expect(backEnd?.store.saveTurn("s", "not", "saved")).rejects.toBe(sql.storeRefusals.readOnly);
      });
      expect(notice()?.textContent).toContain("This device’s history can’t be saved");
    } finally {
      await backEnd?.close();
      backEnd = undefined;
      rmSync(folder, { recursive: true, force: true });
    }
  });

  it("says the disk is full when a save finds no room, and keeps what was stored", async () => {
    const folder = mkdtempSync(path.join(tmpdir(), "quvo-full-"));
    try {
      backEnd = nativeBackEnd(() => new Database(path.join(folder, "quvo.db")));
      await backEnd.store.saveTurn("s", "kept", "turn");
      // A file that may not grow stands for a disk with no room left.
      const file = backEnd.transport.database(quvoDatabase);
      file.pragma(`max_page_count = ${String(file.pragma("page_count", { simple: true }))}`);
      render(<StoreResetNotice />);
      await act(async () => {
        await expect(backEnd?.store.saveTurn("s", "x".repeat(200_000), "turn")).rejects.toBe(sql.storeRefusals.full);
      });
      expect(notice()?.getAttribute("data-notice")).toBe("diskFull");
      expect(notice()?.textContent).toContain("This device’s history can’t take more");
      expect(notice()?.textContent).toContain("nothing was deleted");
      expect((await backEnd.store.listTurns()).map((turn) => turn.userMessage)).toEqual(["kept"]);
    } finally {
      await backEnd?.close();
      backEnd = undefined;
      rmSync(folder, { recursive: true, force: true });
    }
  });

  it("stays hidden when the store opened sound", async () => {
    backEnd = nativeBackEnd();
    render(<StoreResetNotice />);
    await act(async () => {
      await backEnd?.store.countTurns();
    });
    expect(notice()).toBeNull();
    expect(backEnd.bridge.calls.filter((call) => call.cmd === "plugin:sql|take_damaged")).toHaveLength(1);
  });
});
