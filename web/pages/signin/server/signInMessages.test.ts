// The sign-in page's error lines: the server's text or the page's own, for phone calls and passkeys.
import { describe, expect, it } from "vitest";
import { ServerRefusal } from "./serverRefusal";
import { passkeyRefusal, phoneRefusal, refusal } from "./signInMessages";

describe("the phone calls' error lines", () => {
  it.each([
    ["Incorrect code", { key: "incorrectCode" }],
    ["No active code for this number. Request a new one.", { key: "codeExpired" }],
    ["TOO MANY attempts", { key: "tooManyAttempts" }],
    ["Invalid phone number", { key: "invalidPhone" }],
    // The first matching case wins.
    ["Too many tries with an incorrect code", { key: "incorrectCode" }],
    ["This phone number belongs to another account", { text: "This phone number belongs to another account" }],
    ["   ", { key: "signInFailed" }],
    ["", { key: "couldNotSend" }],
    [undefined, { key: "couldNotSend" }],
  ])("the server's %j shows %j", (serverError, expected) => {
    expect(phoneRefusal(serverError, "couldNotSend")).toEqual(expected);
  });

  it("falls back to the verify call's own line when the answer says nothing", () => {
    expect(phoneRefusal(undefined, "signInFailed")).toEqual({ key: "signInFailed" });
  });

  it("shows other calls' server text as it is, else the page's own line", () => {
    expect(refusal("Mailbox unavailable", "linkNotSent")).toEqual({ text: "Mailbox unavailable" });
    expect(refusal(" ", "linkNotSent")).toEqual({ key: "linkNotSent" });
  });
});

describe("the passkey's error line", () => {
  it.each([
    ["a dismissed browser sheet", new DOMException("The operation was aborted.", "NotAllowedError"), { key: "passkeyCancelled" }],
    ["a dismissed phone sheet", "Passkey dismissed by user", { key: "passkeyCancelled" }],
    ["the desktop's refusal", "passkeys are not supported on this platform", { text: "passkeys are not supported on this platform" }],
    ["a refused challenge", new ServerRefusal(400, "No passkeys registered"), { text: "No passkeys registered" }],
    ["a refusal without words", new ServerRefusal(500, undefined), { key: "signInFailed" }],
    ["an error without a message", new Error(""), { key: "signInFailed" }],
  ])("for %s is %j", (_case, error, expected) => {
    expect(passkeyRefusal(error)).toEqual(expected);
  });
});
