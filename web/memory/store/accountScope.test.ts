// The account scope's marker names one account only: not another whose id it starts, ends or folds
// into, not the device's records without an owner, and not a marker carried inside an id.
import { afterEach, describe, expect, it } from "vitest";
import { clearTokens, storeTokens } from "../../api";
import { jwt } from "../../test/fakeServer";
import { currentAccountScope, ownedBy, ownerOf, ownStoredId, withoutOwner, type AccountScope } from "./accountScope";

afterEach(() => clearTokens());

const scopes: Record<string, AccountScope> = {
  "user-1": ownedBy("user-1"),
  "user-10": ownedBy("user-10"),
  "User-1": ownedBy("User-1"),
  "1": ownedBy("1"),
  "the device": withoutOwner,
};

describe("the account scope", () => {
  it.each([
    ["user-1", "user-10", "an id that starts another"],
    ["user-10", "user-1", "an id that another starts"],
    ["User-1", "user-1", "ids that differ only in case"],
    ["1", "user-1", "an id that ends another"],
    ["user-1", "the device", "an account and the device"],
    ["the device", "user-1", "the device and an account"],
  ])("gives %s none of %s's records (%s)", (owner, other, _case) => {
    const mine = scopes[owner]!;
    const theirs = scopes[other]!;
    for (const id of ["profile", "", "user-1", "user-10"]) {
      expect(mine.owns(theirs.mark(id))).toBe(false);
      expect(theirs.owns(theirs.mark(id))).toBe(true);
      expect(theirs.unmark(theirs.mark(id))).toBe(id);
    }
  });

  it("marks what an account writes with its id and a separator, and tells that mark back exactly", () => {
    expect(ownedBy("user-1").mark("profile")).toBe("user-1\u001fprofile");
    expect(ownerOf("user-1\u001fprofile")).toBe("user-1");
    expect(ownerOf("user-10\u001fprofile")).toBe("user-10");
    expect(ownerOf("user-1profile")).toBe("");
    expect(ownerOf("profile")).toBe("");
  });

  it("does not read another account's record whose own id carries this account's marker", () => {
    const planted = ownedBy("user-2").mark("user-1\u001fprofile");
    expect(ownedBy("user-1").owns(planted)).toBe(false);
    expect(ownerOf(planted)).toBe("user-2");
  });

  it("reads no unmarked row as an account's, nor a marked one as the device's", () => {
    expect(ownedBy("user-1").owns("profile")).toBe(false);
    expect(ownedBy("user-1").owns("user-1")).toBe(false);
    expect(withoutOwner.owns("user-1\u001fprofile")).toBe(false);
  });

  it("refuses an id that, written signed out, would land in an account's records", () => {
    expect(ownStoredId(withoutOwner, "user-1\u001fprofile")).toBeNull();
    expect(ownStoredId(withoutOwner, "profile")).toBe("profile");
    expect(ownStoredId(ownedBy("user-2"), "user-1\u001fprofile")).toBe("user-2\u001fuser-1\u001fprofile");
  });

  it.each([
    ["a token without a subject", jwt({ exp: 4_102_444_800 })],
    ["an empty subject", jwt({ sub: "", exp: 4_102_444_800 })],
    ["a subject that is not text", jwt({ sub: 42, exp: 4_102_444_800 })],
  ])("takes %s as signed out, owning no account's records", (_case, token) => {
    storeTokens(token, "refresh");
    const scope = currentAccountScope();
    expect(scope.hasOwner).toBe(false);
    expect(scope.owns(ownedBy("").mark("profile"))).toBe(false);
    expect(scope.owns(ownedBy("user-1").mark("profile"))).toBe(false);
  });

  it("takes the signed-in subject as it is, without folding its case", () => {
    storeTokens(jwt({ sub: "User-1", exp: 4_102_444_800 }), "refresh");
    const scope = currentAccountScope();
    expect(scope.mark("profile")).toBe("User-1\u001fprofile");
    expect(scope.owns(ownedBy("user-1").mark("profile"))).toBe(false);
  });
});
