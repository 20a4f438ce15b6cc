// The staff console's rules: an action's amount, the bank guess, the card brand and field, and the failure texts.
import { describe, expect, it } from "vitest";
import { ApiError } from "../../../api";
import { banksOf, guessBank } from "./bankGuess";
import { cardBrand, cardNumberShown } from "./cardBrand";
import { checkAmount } from "./consoleAmount";
import { consoleFailure } from "./consoleFailure";

describe("amounts on the console", () => {
  it.each([
    ["10", 2.7, { micro: 3_703_704 }],
    ["10", null, { problem: "rateInvalid" }],
    ["0", 2.7, { problem: "notPositive" }],
    ["-5", 2.7, { problem: "notPositive" }],
    ["", 2.7, { problem: "notPositive" }],
    ["ten", 2.7, { problem: "notPositive" }],
  ])("an action with %j at the rate %j is %j", (typed, rate, check) => {
    expect(checkAmount(typed, rate)).toEqual(check);
  });
});

describe("the bank guess", () => {
  it.each([
    ["XCD", "0312345678", "Antigua Commercial Bank", "0213-0003"],
    ["XCD", "9876", banksOf("XCD")[0]?.bank, "0213-0001"],
    ["USD", "2000 1234", "JPMorgan Chase", "021000021"],
    ["GBP", "05-11-22", banksOf("XCD")[4]?.bank, "0213-0005"],
  ])("in %s, %s is %s", (currency, account, bank, routing) => {
    expect(guessBank(currency, account)).toMatchObject({ bank, routing });
  });
});

describe("the card field", () => {
  it.each([
    ["4111 1111 1111 1111", "Visa"],
    ["5500000000000004", "Mastercard"],
    ["2221000000000009", "Mastercard"],
    ["378282246310005", "Amex"],
    ["6011111111111117", "Discover"],
    ["3530111333300000", null],
    ["2", null],
  ])("%s is %s", (number, brand) => {
    expect(cardBrand(number)).toBe(brand);
  });

  it("shows at most 19 digits in groups of four", () => {
    expect(cardNumberShown("4111-1111 1111x11112222333344")).toBe("4111 1111 1111 1111 222");
  });
});

describe("failure texts", () => {
  it.each([
    ["an insufficient balance", new ApiError(400, '{"error":"insufficient balance"}'), true, { key: "insufficient" }],
    ["the same refusal where balances are not named", new ApiError(400, "insufficient balance"), false, { key: "failedStatus", params: { status: 400 } }],
    ["another refusal", new ApiError(403, '{"error":"Staff only"}'), true, { key: "failedStatus", params: { status: 403 } }],
    ["a network failure", new TypeError("Failed to fetch"), true, { key: "failed" }],
  ])("%s", (_, error, namesBalance, text) => {
    expect(consoleFailure(error, namesBalance)).toEqual(text);
  });
});
