#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/qiv_records.h"
#include "online/request_body.h"

namespace kirra {

// The account service's requests: for each, the fields of its body (UTF-8, in the order the
// service reads them) and the reader of its reply (the reply's Windows-1251 bytes).

enum class RegisterResult { Created = 0, NickTaken = 1, Failed = 2 };

enum class TransferResult { Moved, NoRecipient, NotEnough, Refused, NoConnect };

// nick, pw, city, country1, country2, sex, email, dater, R01..R06 of the user.
std::vector<BodyField> registerFields(const TQivUser& user);
// "is" wins over "ok"; anything else is a failure.
RegisterResult readRegisterReply(std::string_view reply);

std::vector<BodyField> loginFields(const std::string& nick, const std::string& pw);
// The account as the service knows it (nick and pw as given, the rest from the reply, sex "#"
// when the reply has none); nullopt on "no" or a reply without "ok" and its data.
std::optional<TQivUser> readLoginReply(std::string_view reply, const std::string& nick, const std::string& pw);

std::vector<BodyField> memberCountFields();
std::optional<int> readMemberCountReply(std::string_view reply);

std::vector<BodyField> qivsBalanceFields(const std::string& nick);
std::optional<int> readQivsBalanceReply(std::string_view reply);

// A negative amount takes Qivs from the account; the service only does that for the right password.
std::vector<BodyField> qivsCreditFields(const std::string& nick, const std::string& pw, int amount);
// Also the reader of the profile save and the account game write: "ok" before the data.
bool readDoneReply(std::string_view reply);

std::vector<BodyField> qivsTransferFields(const std::string& nick, const std::string& pw, const std::string& to,
                                          int amount);
// "ok": Moved; "no" with 1, 2 or 3 after "$": NoRecipient, NotEnough, Refused; anything else
// says nothing about the transfer: NoConnect.
TransferResult readQivsTransferReply(std::string_view reply);

std::vector<BodyField> profileReadFields(const std::string& nick);
// The fourteen fields split at "~"; fields the reply lacks keep "#". nullopt on "no" or without data.
std::optional<TInfo14> readProfileReply(std::string_view reply);

// Every "$", "~", "&" and "=" in a profile field becomes a space: the first two would split the
// profile when it is read back, the others the body.
std::vector<BodyField> profileSaveFields(const std::string& nick, const std::string& pw, const TInfo14& info);

// The account game record requests: field names carry the account field prefix.
std::vector<BodyField> accountGameReadFields(const std::string& nick, const std::string& pw);
// nullopt on "no" (a wrong password) or a reply without "ok" and its data; playNow is "N".
std::optional<TQivGame> readAccountGameReply(std::string_view reply);

// Kon, best, rating, sessions, konL, score, R1, R2 of the record.
std::vector<BodyField> accountGameWriteFields(const std::string& nick, const std::string& pw, const TQivGame& game);

std::vector<BodyField> accountListFields();
// Ten rows; rows the reply lacks keep their defaults. nullopt on "no".
std::optional<std::array<TQivTop10, 10>> readAccountListReply(std::string_view reply);

std::vector<BodyField> accountPlaceFields(double rating);
std::optional<int> readAccountPlaceReply(std::string_view reply);

}  // namespace kirra
