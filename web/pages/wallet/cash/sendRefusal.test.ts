// The checks a send passes before the PIN is asked.
import { describe, expect, it } from "vitest";
import { sendRefusal } from "./sendRefusal";

const address = "0x" + "aB12".repeat(10);

describe("a send before the PIN", () => {
  it.each([
    ["a good address and amount", address, "5", 12.5, null],
    ["the whole balance", ` ${address} `, "12.50", 12.5, null],
    ["a balance not loaded yet", address, "5", null, null],
    ["no 0x", "aB12".repeat(10), "5", 12.5, "badAddress"],
    ["39 hex digits", address.slice(0, -1), "5", 12.5, "badAddress"],
    ["41 hex digits", address + "1", "5", 12.5, "badAddress"],
    ["a letter past f", "0x" + "g".repeat(40), "5", 12.5, "badAddress"],
    ["a zero amount", address, "0", 12.5, "noAmount"],
    ["zero with decimals", address, "0.00", 12.5, "noAmount"],
    ["a lone point", address, ".", 12.5, "noAmount"],
    ["two points", address, "1.2.3", 12.5, "noAmount"],
    ["more than the balance", address, "12.51", 12.5, "overBalance"],
  ] as const)("%s: %s", (_, to, amount, balance, refusal) => {
    expect(sendRefusal(to, amount, balance)).toBe(refusal);
  });
});
