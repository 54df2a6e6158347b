/*
 * Turns a result code into the Japanese text shown to the player. The texts sit in one constant
 * table, searched from the top by code. A code with no row gets the general communication error
 * with its number beneath, so the lookup gives some text for any value, even one that the enum
 * does not name. Nothing is stored or changed between calls.
 */
#include "net/ResultCode.h"

namespace {

using enum wire::ResultCode;

// One row of the table: the code is the search key, and the message is what a window prints, line
// breaks included.
struct CodeMessage {
    wire::ResultCode code;
    // Points at a string literal, which lasts as long as the program. It must not be null, because
    // ToMessageString builds a std::string from it.
    const char* message;
};

// Row order matters only for speed, or for a code listed twice, where the first row wins. A code
// left out still compiles and falls back to the numbered text. The numbers in brackets are typed
// into the messages, such as 101 for INVALID_REQUEST_HASH, and do not follow the enum, so a
// renumbered code needs its text changed by hand.
constexpr CodeMessage MESSAGES[] = {
    {ERROR, "通信エラーが発生しました。\n通信状況をご確認ください。"},
    {SUCCESS, "成功"},
    {OUTDATED, "最新のバージョンがあります。\nアプリを更新してください。"},
    {APPLYING, "申請中アプリバージョン"},
    {ACCESS_LIMITATION, "お使いの通信環境ではご利用頂けません。\n[エラーコード：3]"},
    {TERMS_UPDATED, "利用規約が更新されています。\n再度確認してください。"},
    {MAINTENANCE, "現在メンテナンス中です。\nメンテナンス完了までお待ちください。"},
    {UNAVAILABLE, "この機能は現在使用できません。"},
    {OUTDATED_AB_VERSION, "データ更新が必要です。"},
    {INVALID_REQUEST_HASH, "通信エラーが発生しました。\n[エラーコード：101]"},
    {INVALID_PARAMETERS, "通信エラーが発生しました。\n[エラーコード：102]"},
    {INSUFFICIENT_PARAMETERS, "通信エラーが発生しました。\n[エラーコード：103]"},
    {INVALID_JSON_SCHEMA, "通信エラーが発生しました。\n[エラーコード：104]"},
    {DB_ERROR, "サーバーが混雑しております。"},
    {NG_WORD, "このテキストは使用できません。"},
    {ALREADY_PROCESSED, "通信は処理済みです。\nデータ更新のためタイトルに戻ります。"},
    {PLAYER_ALREADY_EXISTS, "通信エラーが発生しました。\n[エラーコード：201]"},
    {PLAYER_NOT_FOUND, "該当するユーザーが見つかりませんでした。\n[エラーコード：202]"},
    {PLAYER_SESSION_EXPIRED, "セッションの有効期限が切れています。\n再度ログインを行なってください。"},
    {PLAYER_SUSPENDED, "チュートリアル改修に伴い、\n現在のチュートリアル中断データはご利用いただけません。\nタイトル画"
                       "面より「ユーザーデータ初期化」ボタンをタップし、\nユーザーデータの初期化を行ってください。"},
    {PLAYER_STOPPED, "停止中のユーザーです。"},
    {PLAYER_DELETED, "削除済のユーザーです。"},
    {INVALID_MOVE_PARAMETERS, "引き継ぎIDまたはパスワードが間違っています。"},
    {INVALID_LINK_PARAMETERS, "ご指定のアカウントで連携したユーザーが見つかりません。"},
    {UUID_NOT_FOUND, "引き継ぎが行われました。"},
    {INVALID_AUTH_VOIDED, "購入キャンセルを繰り返し行っていたことを確認致しました。"},
    {WEAPON_UPGRADE_LIMIT, "ぶきの強化上限です。"},
    {CHARACTER_UPGRADE_LIMIT, "キャラクターの強化上限です。"},
    {FACILITY_EXT_LIMIT, "タウン施設の所持枠の拡張上限に達しています。"},
    {SUPPORT_CHAR_LIMIT, "サポートキャラクター数の上限に達しています。"},
    {SUPPORT_LIMIT, "サポート編成数の上限に達しています。"},
    {ROOM_OBJECT_EXT_LIMIT, "ルームオブジェクトの所持枠の拡張上限に達しています。"},
    {WEAPON_EXT_LIMIT, "ぶきの所持枠の拡張上限に達しています。"},
    {WEAPON_LIMIT, "ぶきの所持上限に達しています。"},
    {FACILITY_LIMIT, "タウン施設の所持上限に達しています。"},
    {ROOM_OBJECT_LIMIT, "ルームオブジェクトの所持上限に達しています。"},
    {CHARACTER_LIMIT, "キャラクターの所持上限に達しています。"},
    {ITEM_LIMIT, "アイテムの所持上限に達しています。"},
    {TOWN_LIMIT, "タウンの所持上限に達しています。"},
    {ROOM_LIMIT, "ルームの所持上限に達しています。"},
    {LIMIT_BREAK_LIMIT, "限界突破の上限に達しています。"},
    {GACHA_DRAW_LIMIT, "1日の上限に達しています。"},
    {FRIEND_LIMIT, "フレンド数の上限です。"},
    {FAVORITE_ITEM, "お気に入り登録されているアイテムです。"},
    {FAVORITE_WEAPON, "お気に入り登録されているぶきです。"},
    {FAVORITE_CHARACTER, "お気に入り登録されているキャラクターです。"},
    {GACHA_STEP_DRAW_LIMIT, "召喚の上限に達しています。"},
    {GACHA_NOT_FREE_DRAW, "召喚データが更新されました。\nホーム画面に戻ります。"},
    {GACHA_POSSIBLE_FREE_DRAW, "召喚データが更新されました。\nホーム画面に戻ります。"},
    {WEAPON_SKILL_UP_LIMIT, "ぶきのスキルアップ上限です。"},
    {ALREADY_OWN_CHARACTER, "すでに所持しているキャラクターです。"},
    {ALREADY_LOAD_WEAPON, "すでに装備しているぶきです。"},
    {ALREADY_OWN_ORB, "すでに所持しているオーブです。"},
    {FRIEND_PROPOSE_LIMIT, "フレンド申請数の上限です"},
    {CHEST_OUT_OF_PERIOD, "宝箱の交換期間の範囲外です。"},
    {CHEST_CAN_NOT_RESET, "宝箱をリセットできません。"},
    {CHEST_EMPTY_REWARD, "宝箱の報酬が存在しません。"},
    {FRIEND_LIMIT_TARGET, "相手のフレンド申請数が上限です。"},
    {GOLD_IS_SHORT, "コインが不足しています。"},
    {ITEM_IS_SHORT, "所持アイテムが不足しています。"},
    {UNLIMITED_GEM_IS_SHORT, "有償のジェムが不足しています。"},
    {LIMITED_GEM_IS_SHORT, "ジェムが不足しています。"},
    {GEM_IS_SHORT, "ジェムが不足しています。"},
    {MIRELO_IS_SHORT, "みれろポイントが不足しています。"},
    {MIRELO_LIMIT, "みれろポイントの上限です。"},
    {ITEM_IS_EXPIRED, "アイテムの使用期限が過ぎています。"},
    {STAMINA_IS_SHORT, "スタミナが不足しています。"},
    {COST_IS_SHORT, "コストが不足しています。"},
    {QUEST_OUT_OF_PERIOD, "クエスト開催期間の範囲外です。"},
    {GACHA_OUT_OF_PERIOD, "召喚の期間が過ぎています。"},
    {TRADE_OUT_OF_PERIOD, "アイテム交換期間の範囲外です。"},
    {BUY_OUT_OF_PERIOD, "購入期間の範囲外です。"},
    {QUEST_RETRY_LIMIT, "リトライ制限のあるクエストです。"},
    {QUEST_ORDER_LIMIT, "1日の上限に達しています。"},
    {BARGAIN_OUT_OF_PERIOD, "バーゲン期間外です。"},
    {PRESENT_OUT_OF_PERIOD, "プレゼントの受け取り期間外です。"},
    {MORE_STAMINA_NEEDED_THAN_EXPECTED, "指定されたスタミナよりも多くのスタミナ消費が必要です。"},
    {NOT_YET_FRIEND, "フレンドではありません。"},
    {ALREADY_FRIEND, "すでにフレンドです。"},
    {FRIEND_NOT_REQUEST, "フレンド申請がされていません。"},
    {ALREADY_COMPLETE_MISSION, "すでに完了しています。"},
    {ALREADY_FRIEND_REQUEST, "すでに申請しています。"},
    {ALREADY_FRIEND_REQUEST_RECIEVED, "すでに相手から申請されています。"},
    {CURL_CONNECTION_TIMEOUT, "cURL 通信エラー"},
    {CURL_CONNETION_ERROR, "cURL タイムアウト"},
    {APP_STORE_ERROR, "課金エラー (App Store)"},
    {GOOGLE_PLAY_ERROR, "課金エラー (Google Play)"},
    {APP_STORE_INVALID_RECEIPT, "レシートの検証に失敗しました。"},
    {GOOGLE_PLAY_INVALID_STATUS, "購入の検証に失敗しました。"},
    {STORE_ITEM_NOT_FOUND, "商品が存在しません。"},
    {STORE_ALREADY_PURCHASED, "すでに購入済みの商品です。"},
    {PURCHASE_GEM_OVERFLOW, "商品の購入上限です。"},
    {EXCHANGE_SHOP_OUT_OF_PERIOD, "ジェム（有償）交換の提供期間外です。"},
    {EXCHANGE_SHOP_LIMIT, "ジェム（有償）交換の交換上限数を超えています。"},
    {TRAINING_COMPLETE_TIME_ERROR, "トレーニングの終了時刻ではありません。"},
    {TRAINING_ALREADY_COMPLETED, "すでにこのトレーニングは完了しています。"},
    {TRAINING_OUT_OF_PERIOD, "トレーニング開催期間の範囲外です。"},
    {PROMOTION_CODE_NOT_FOUND, "コードが存在しません。"},
    {PROMOTION_CODE_ALREADY_USED, "コードは使用済みです。"},
    {PROMOTION_CODE_OF_SAME_CAMPAIGN, "同じキャンペーンのコードは\nこれ以上使用できません。"},
    {PROMOTION_CAMPAIGN_NOT_OPEN, "キャンペーン期間外です。"},
    {PROMOTION_CAMPAIGN_ALREADY_OPEN, "テスト用コードです。"},
    {UNKNOWN_ERROR, "通信エラーが発生しました。\n[エラーコード：999]"},
};

} // namespace

// Settle in ResponseCommon calls this for each answer that it is given, success included, and not
// just for errors. The result is a fresh string, so the caller may alter it freely.
std::string ResultExtension::ToMessageString(wire::ResultCode code) {
    // Compares the code of each row and stops at the first match. SUCCESS sits in the second row
    // and takes two comparisons, while an unlisted code is compared with every row.
    const auto found = std::ranges::find(MESSAGES, code, &CodeMessage::code);
    // The end means no match and has no row to read, so this test has to come before the message
    // is used.
    if (found != std::end(MESSAGES))
        return found->message;
    // A code of value 12345 with no row gives the error line, a line break and 12345. The number
    // is all that tells unlisted codes apart on the screen.
    return "通信エラーが発生しました。\n" + std::to_string(static_cast<int>(code));
}

std::string ResultExtension::ToDebugString(wire::ResultCode) {
    return {};
}
