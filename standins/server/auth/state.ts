// Kept between requests for this area: the accounts, their refresh tokens, devices and passkeys.
import type { JsonWebKey } from "node:crypto";

export interface User {
  id: string;
  phone: string | null;
  email: string | null;
  firstName: string;
  lastName: string;
  region: string | null;
  consentAt: string | null;
  referralCode: string | null;
  createdAt: string;
}

// Refresh tokens are kept as SHA-256 digests, so the data file cannot be replayed as a session.
export interface RefreshRecord {
  userId: string;
  expiresAt: number;
}

export interface Device {
  userId: string;
  fingerprint: string;
  name: string;
  lastSeenAt: string;
}

export interface Passkey {
  credentialId: string;
  userId: string;
  publicKey: JsonWebKey;
  algorithm: number;
  signCount: number;
  createdAt: string;
}

export interface AuthState {
  users: User[];
  refreshTokens: Record<string, RefreshRecord>;
  devices: Device[];
  passkeys: Passkey[];
}

export function emptyAuthState(): AuthState {
  return {
    users: [],
    refreshTokens: {},
    devices: [],
    passkeys: [],
  };
}
