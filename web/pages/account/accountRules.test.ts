// The account page's rules apart from the page: the masked number, the error lines of the phone
// change, the export's file name and when "Sync Now" may run.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { codeErrorMessage, startErrorMessage } from "./accountMessages";
import { exportFileName } from "./exportFileName";
import { maskPhone } from "./phoneMask";
import { canSyncNow } from "./syncNow";

describe("the masked phone number", () => {
  it.each([
    ["+15550001111", "+1 *** *** 1111"],
    ["+442079460000", "+4 *** *** 0000"],
    ["5550001234", "5 *** *** 1234"],
    ["+1 (555) 000-9876", "+1 *** *** 9876"],
    ["+123", "+123"],
    ["12", "12"],
    ["", null],
    [null, null],
  ])("shows %j as %j", (phone, shown) => {
    expect(maskPhone(phone)).toBe(shown);
  });
});

describe("the phone change's error lines", () => {
  it.each([
    ["400: Invalid phone number", { signinKey: "invalidPhone" }],
    ['409: {"error":"This phone number belongs to another account"}', { signinKey: "invalidPhone" }],
    ['429: {"error":"Too many attempts. Request a new code."}', { signinKey: "tooManyAttempts" }],
    ["429: rate limited", { signinKey: "tooManyAttempts" }],
    ["Rate limit exceeded", { signinKey: "tooManyAttempts" }],
    ["rate_limited", { signinKey: "tooManyAttempts" }],
    ['429: {"error":"rate_limited"}', { signinKey: "tooManyAttempts" }],
    ["RATE_LIMIT_EXCEEDED", { signinKey: "tooManyAttempts" }],
    ["ratelimit", { signinKey: "tooManyAttempts" }],
    ["X-RateLimit reached", { signinKey: "tooManyAttempts" }],
    ["could not generate_a token", { text: "could not generate_a token" }],
    ["accurate figures only", { text: "accurate figures only" }],
    ["Code EXPIRED", { signinKey: "codeExpired" }],
    ['400: {"error":"Incorrect code"}', { signinKey: "incorrectCode" }],
    ["invalid code", { signinKey: "incorrectCode" }],
    ["could not generate a code", { signinKey: "incorrectCode" }],
    ["could not generate a token", { text: "could not generate a token" }],
    ["Failed to fetch", { text: "Failed to fetch" }],
    ["  ", { accountKey: "verificationFailed" }],
  ])("maps %j to %j", (text, message) => {
    expect(codeErrorMessage(text)).toEqual(message);
  });

  it.each([
    [undefined, { signinKey: "couldNotSend" }],
    ["", { signinKey: "couldNotSend" }],
    ["Invalid phone number", { signinKey: "invalidPhone" }],
  ])("answers a refused start whose error is %j with %j", (error, message) => {
    expect(startErrorMessage(error)).toEqual(message);
  });
});

describe("the export's file name", () => {
  // Bogotá keeps UTC−5 all year: the first two moments are 23:30 on the 5th and 00:10 on the 6th there.
  const zone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = "America/Bogota";
  });
  afterAll(() => {
    process.env.TZ = zone;
  });

  it("is not the local date late in the evening", () => {
    expect(new Date("2026-01-06T04:30:00.000Z").getDate()).toBe(5);
    expect(exportFileName(new Date("2026-01-06T04:30:00.000Z"))).toBe("quvo-data-export-2026-01-06.json");
  });

  it.each([
    ["2026-01-06T04:30:00.000Z", "quvo-data-export-2026-01-06.json"],
    ["2026-01-06T05:10:00.000Z", "quvo-data-export-2026-01-06.json"],
    ["2026-01-05T23:59:59.999Z", "quvo-data-export-2026-01-05.json"],
  ])("is dated by the UTC day at %s", (at, name) => {
    expect(exportFileName(new Date(at))).toBe(name);
  });
});

describe("Sync Now", () => {
  it.each([
    [{ memory: false, conversations: false }, false, false],
    [{ memory: true, conversations: false }, false, true],
    [{ memory: false, conversations: true }, false, true],
    [{ memory: true, conversations: true }, true, false],
  ])("with %j and syncing %s may run: %s", (kinds, isSyncing, may) => {
    expect(canSyncNow(kinds, isSyncing)).toBe(may);
  });
});
