// The stored phone number as the page shows it: only its start and its last four digits.
import { describe, expect, it } from "vitest";
import { maskPhone } from "./phoneMask";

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
