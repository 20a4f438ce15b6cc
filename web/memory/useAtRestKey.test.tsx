// The layout's at-rest key: values sealed while signed in, what the account kept in plain sealed once
// the key is there, the key forgotten at sign-out.
import { cleanup, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { clearTokens } from "../api";
import { jwt } from "../test/fakeServer";
import { freshMemory } from "../test/freshMemory";
import { openText, sealText } from "./cipher/atRestCipher";
import { inTransaction, openQuvoWeb, requestResult } from "./store/indexedDb";
import { localStore } from "./store/localStore";
import { useAtRestKey } from "./useAtRestKey";

beforeEach(freshMemory);
afterEach(() => {
  cleanup();
  clearTokens();
});

describe("the layout's at-rest key", () => {
  it("seals while signed in and forgets the key at sign-out", async () => {
    localStorage.setItem("quvo_token", jwt({ sub: "user-1" }));
    const { rerender } = renderHook(({ isSignedIn }) => useAtRestKey(isSignedIn), { initialProps: { isSignedIn: true } });
    let sealed = "";
    await waitFor(async () => {
      sealed = await sealText("hello");
      expect(sealed.startsWith("enc2:")).toBe(true);
    });
    expect(await openText(sealed)).toBe("hello");

    rerender({ isSignedIn: false });
    expect(await openText(sealed)).toBe("");
    expect(await sealText("plain again")).toBe("plain again");
  });

  it("seals what the account kept in plain once the key is derived", async () => {
    localStorage.setItem("quvo_token", jwt({ sub: "user-1" }));
    await localStore.setMeta("profile", '{"home":"1 Secret Road"}');
    const storedProfile = async () =>
      inTransaction(await openQuvoWeb(), "metadata", "readonly", (tx) =>
        requestResult(tx.objectStore("metadata").get("user-1\u001fprofile") as IDBRequest<{ value: string }>),
      );
    expect((await storedProfile()).value).toBe('{"home":"1 Secret Road"}');

    renderHook(() => useAtRestKey(true));
    await waitFor(async () => expect((await storedProfile()).value).toMatch(/^enc2:/));
    expect(await localStore.getMeta("profile")).toBe('{"home":"1 Secret Road"}');
  });
});
