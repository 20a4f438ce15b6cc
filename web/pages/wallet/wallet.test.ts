// The wallet's shared rules: amounts as typed and shown, what a scanned code holds, and the top-up page's address.
import { describe, expect, it } from "vitest";
import { typedAmount, formatUsd } from "./amounts";
import { addressFromScan, contactFromScan, isVerifiedAnswer } from "./scannedText";
import { webAddressOf } from "./walletApi";

const address = "0x" + "ab12".repeat(10);

describe("what the wallet shows", () => {
  it.each([
    ["12,5a.0", "125.0"],
    ["$ 1 000.50", "1000.50"],
    ["-3", "3"],
  ])("typing %j leaves %j", (typed, kept) => {
    expect(typedAmount(typed)).toBe(kept);
  });

  it("shows dollars with exactly two decimals in the locale's format", () => {
    expect(formatUsd(1234.5, "en")).toBe("$1,234.50");
    expect(formatUsd(1234.5, "de")).toBe("$1.234,50");
  });
});

describe("a scanned code", () => {
  it.each([
    ["a Quvo user code in capitals", "QUVO:USER:abcdefghij123456", { name: "Quvo contact", handle: "abcdefghij", verified: true }],
    ["a JSON card", '{"name":"Ama","handle":"@ama","verified":true}', { name: "Ama", handle: "@ama", verified: false }],
    ["a JSON card without a name", '{"handle":"@m"}', { name: '{"handle":"@m"}', handle: "@m", verified: false }],
    ["a JSON list", '["Ama"]', { name: '["Ama"]', verified: false }],
    ["a JSON number", "42", { name: "42", verified: false }],
    ["plain text", "Marcus", { name: "Marcus", verified: false }],
  ])("%s becomes a contact", (_, text, contact) => {
    expect(contactFromScan(text)).toEqual(contact);
  });

  it.each([
    ["a bare address", address, address],
    ["a payment link", `ethereum:${address}@84532?value=1`, address],
    ["a run of 41 hex digits", `${address}f`, null],
    ["an address cut short", address.slice(0, 41), null],
    ["no address", "hello", null],
  ])("%s gives its address", (_, text, found) => {
    expect(addressFromScan(text)).toBe(found);
  });

  it.each([
    [{ verified: true }, true],
    [{ valid: true }, true],
    [{ isValid: true }, true],
    [{ status: "Verified" }, true],
    [{ status: "OK" }, true],
    [{ status: "valid" }, true],
    [{ status: "invalid" }, false],
    [{ status: "not verified" }, false],
    [{ verified: "true" }, false],
    [null, false],
  ])("the verify answer %j confirms: %s", (answer, verified) => {
    expect(isVerifiedAnswer(answer)).toBe(verified);
  });
});

describe("the top-up page's address", () => {
  it.each([
    ["https://pay.example.com/onramp?x=1", "https://pay.example.com/onramp?x=1"],
    ["http://127.0.0.1:8787/onramp", "http://127.0.0.1:8787/onramp"],
    ["javascript:alert(1)", null],
    ["file:///etc/passwd", null],
    ["", null],
  ])("%j opens as %j", (url, opened) => {
    expect(webAddressOf(url)).toBe(opened);
  });
});
