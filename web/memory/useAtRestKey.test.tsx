// The layout's at-rest key: values sealed while signed in, the key forgotten at sign-out.
import { cleanup, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { jwt } from "../test/fakeServer";
import { clearCipherKey, openText, sealText } from "./atRestCipher";
import { useAtRestKey } from "./useAtRestKey";

beforeEach(() => {
  localStorage.clear();
  clearCipherKey();
});
afterEach(cleanup);

describe("the layout's at-rest key", () => {
  it("seals while signed in and forgets the key at sign-out", async () => {
    localStorage.setItem("quvo_token", jwt({ sub: "user-1" }));
    const { rerender } = renderHook(({ isSignedIn }) => useAtRestKey(isSignedIn), { initialProps: { isSignedIn: true } });
    let sealed = "";
    await waitFor(async () => {
      sealed = await sealText("hello");
      expect(sealed.startsWith("enc1:")).toBe(true);
    });
    expect(await openText(sealed)).toBe("hello");

    rerender({ isSignedIn: false });
    expect(await openText(sealed)).toBe("");
    expect(await sealText("plain again")).toBe("plain again");
  });
});
