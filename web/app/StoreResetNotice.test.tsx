// The store-reset notice: raised when the shell replaced a damaged store at its opening, shown once,
// put away for good, and never raised for a sound store.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { nativeBackEnd, type NativeBackEnd } from "../test/memoryBackEnds";
import { quvoDatabase } from "../memory/schema";
import { StoreResetNotice } from "./StoreResetNotice";

let backEnd: NativeBackEnd | undefined;
afterEach(async () => {
  cleanup();
  await backEnd?.close();
  backEnd = undefined;
});

const notice = () => screen.queryByTestId("store-reset-notice");

describe("the store-reset notice", () => {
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
