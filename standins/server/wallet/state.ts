// Kept between requests for this area: wallets, their challenges and transfers, connections and the waitlist.

// A user's programmable (self-custody) wallet at the wallet provider: no address until the setup
// challenge is completed with a PIN.
export interface CircleWallet {
  userId: string;
  address: string | null;
  blockchain: string;
  /** USDC in millionths, so sums stay exact. */
  balanceMicro: number;
}

// A challenge the provider's SDK confirms with the user's PIN: a wallet's setup or one transfer.
export interface WalletChallenge {
  id: string;
  userId: string;
  userToken: string;
  encryptionKey: string;
  transfer: { to: string; amountMicro: number } | null;
  completedAt: string | null;
}

export interface CircleTransfer {
  id: string;
  userId: string;
  direction: "in" | "out";
  amountMicro: number;
  counterparty: string;
  state: string;
  createdAt: string;
}

export interface WalletConnectionRecord {
  id: string;
  userId: string;
  name: string;
  handle: string | null;
  verified: boolean;
}

export interface WaitlistEntry {
  userId: string | null;
  email: string;
  region: string;
  joinedAt: string;
}

export interface WalletState {
  circleWallets: CircleWallet[];
  walletChallenges: WalletChallenge[];
  circleTransfers: CircleTransfer[];
  walletConnections: WalletConnectionRecord[];
  walletWaitlist: WaitlistEntry[];
}

export function emptyWalletState(): WalletState {
  return {
    circleWallets: [],
    walletChallenges: [],
    circleTransfers: [],
    walletConnections: [],
    walletWaitlist: [],
  };
}
