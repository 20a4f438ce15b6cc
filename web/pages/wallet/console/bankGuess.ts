// Which bank an account number belongs to, guessed from its first digits within the display currency.

export interface BankGuess {
  prefix: string;
  bank: string;
  routing: string;
}

const banksByCurrency: Readonly<Record<string, readonly BankGuess[]>> = {
  XCD: [
    { prefix: "01", bank: "Bank of Saint Lucia", routing: "0213-0001" },
    { prefix: "02", bank: "Eastern Caribbean Amalgamated Bank", routing: "0213-0002" },
    { prefix: "03", bank: "Antigua Commercial Bank", routing: "0213-0003" },
    { prefix: "04", bank: "Bank of Nevis", routing: "0213-0004" },
    { prefix: "05", bank: "St Kitts-Nevis-Anguilla National Bank", routing: "0213-0005" },
  ],
  USD: [
    { prefix: "1", bank: "Bank of America", routing: "026009593" },
    { prefix: "2", bank: "JPMorgan Chase", routing: "021000021" },
    { prefix: "3", bank: "Wells Fargo", routing: "121000248" },
  ],
};

/** The currency's banks; a currency without a table uses the XCD one. */
export function banksOf(currency: string): readonly BankGuess[] {
  return banksByCurrency[currency.toUpperCase()] ?? banksByCurrency.XCD ?? [];
}

export function guessBank(currency: string, accountNumber: string): BankGuess | undefined {
  const digits = accountNumber.replace(/\D/g, "");
  const banks = banksOf(currency);
  return banks.find((entry) => digits.startsWith(entry.prefix)) ?? banks[0];
}

export const digitsOf = (text: string) => text.replace(/\D/g, "");
