// The stand-in's accounts: found by phone or e-mail, made on first sign-in.
import { isoNow, type Services } from "../services";
import { takeId } from "../store/state";
import type { User } from "./state";

export function userById(services: Services, id: string): User | undefined {
  return services.state.users.find((user) => user.id === id);
}

export function userByPhone(services: Services, phone: string): User | undefined {
  return services.state.users.find((user) => user.phone === phone);
}

export function userByEmail(services: Services, email: string): User | undefined {
  return services.state.users.find((user) => user.email === email);
}

export function createUser(services: Services, contact: { phone?: string; email?: string }): User {
  const user: User = {
    id: takeId(services.state, "user"),
    phone: contact.phone ?? null,
    email: contact.email ?? null,
    firstName: "",
    lastName: "",
    region: null,
    consentAt: null,
    referralCode: null,
    createdAt: isoNow(services),
  };
  services.state.users.push(user);
  return user;
}

export function hasName(user: User): boolean {
  return user.firstName.trim() !== "";
}

// The main API's own record of the signed-in user ("/user/me").
export function userRecord(user: User): Record<string, unknown> {
  return {
    id: user.id,
    phone_number: user.phone,
    email: user.email,
    first_name: user.firstName || null,
    last_name: user.lastName || null,
    has_name: hasName(user),
    user_region: user.region,
  };
}
